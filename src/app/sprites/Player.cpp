/*
 * Runs the player's fighter from its equipment through hits, rewards, death and revival. The
 * constructor builds the sprites, then mounts the guns on them, then lights the beams. `state_`
 * governs the rest: it decides whether the fighter fires, can be hit, steps or collects. Since
 * `canFire` reads it, a change that stops or restarts the guns sets the state first and rebuilds
 * the beams after. Life and powerful time are sent to the display as percentages.
 */
#include "app/sprites/Player.h"

#include <algorithm>

#include "app/sprites/BattleEvents.h"
#include "app/sprites/FighterLook.h"
#include "app/sprites/SharedAnimations.h"
#include "app/tables/PowerFactors.h"

namespace zenith {
namespace {

// The body's damage at each weapon level.
constexpr std::array<double, kPowerfulLevel> P_PERCENT{1, 1.15, 1.3, 1.5, 3};
constexpr float WINGMAN_X = 100;

constexpr int kPowerfulTicks = 240;
constexpr int kInvulnerableTicks = 60;
constexpr float kShake = 3;
constexpr float kBurnScale = 3;
constexpr Size kCore{30, 30};

bool firesUprightRockets(int weaponId) { return weaponId >= 10 && weaponId <= 12; }

}  // namespace

// The armour's attack value serves as the full life. `hp_` and `power_` are computed from
// `fullHp_`, so it must stay declared before them.
Player::Player(const Display& display, const Loadout& loadout, std::optional<double> enemyPower)
    : Fighter(display, kPowerfulTicks),
      series_(loadout.body.type),
      fullHp_(loadout.armor.attack),
      hp_(fullHp_),
      power_(combatPower(loadout.body.attack, loadout.weapons.attack, loadout.wingman.attack, fullHp_)),
      armorSkill_(loadout.armor.skill) {
  const double damageFactor = enemyPower ? fighterDamageFactor(power_, *enemyPower) : 1;
  // This comes to a quarter of the summed attack: 400 in all gives 100 a tick at a factor of 1.
  bbAttack_ =
      (loadout.body.attack + loadout.wingman.attack + loadout.weapons.attack) * 15 * damageFactor / 60;
  // The order is fixed: `mountGuns` hangs guns on the wingmen that `buildLook` creates, and
  // `newLaser` goes through the guns. It has to be called here and not in the base constructor,
  // where this class's `canFire` would not yet be used.
  buildLook(loadout);
  mountGuns(loadout, damageFactor);
  newLaser();
}

void Player::buildLook(const Loadout& loadout) {
  add(fighterLook::newEngineFlame(display));
  fighterLook::addGunPoints(display, *this, series_, 0);
  body_ = &add(fighterLook::newBody(display, series_));
  add(fighterLook::newBaseGlow(display, loadout.body.quality, -50), -1);
  add(fighterLook::newSparkle(display));
  protect_ = &add(std::make_unique<Shield>(display, series_), 1);
  const auto addWingman = [&](float x) {
    add(fighterLook::newWingmanFlame(display, series_, x));
    return &add(fighterLook::newWingman(display, loadout.wingman.type, x), 1);
  };
  // A braced list is evaluated from left to right, so the left wingman is built and stored first.
  wingmen_ = {addWingman(-WINGMAN_X), addWingman(WINGMAN_X)};
}

void Player::mountGuns(const Loadout& loadout, double damageFactor) {
  const auto body = [&](int level, const WeaponLevel& guns) {
    return BulletTraits{
        .attack = loadout.body.attack / guns.bulletQuantity * P_PERCENT.at(level - 1) * damageFactor,
        .skill = loadout.body.skill};
  };
  const auto wingman = [&](int level, const WeaponLevel& guns) {
    // Each of the two wingmen has half of the attack: 600 with 10 bullets gives 30 a bullet.
    const double attack = loadout.wingman.attack / 2 / guns.bulletQuantity;
    return BulletTraits{.attack = level == kPowerfulLevel ? attack * 3 * damageFactor : attack,
                        .skill = loadout.wingman.skill};
  };
  const auto subWeapon = [&](int, const WeaponLevel& guns) {
    return BulletTraits{.attack = loadout.weapons.attack / guns.bulletQuantity * damageFactor,
                        .skill = loadout.weapons.skill,
                        .angle2up = firesUprightRockets(loadout.weapons.id)};
  };

  // An id without a table entry makes `value` throw, so the equipment must be known to the tables.
  mount(dataPlayer::getBody(loadout.body.id).value(), *this, 0, body);
  for (Node* holder : wingmen_) {
    mount(dataPlayer::getWingman(loadout.wingman.id).value(), *holder, holder->position().x, wingman);
  }
  mount(dataPlayer::getWeapons(loadout.weapons.id).value(), *this, 0, subWeapon);
}

void Player::run() {
  if (!isFlying()) return;
  if (state_ == P_STATE_INVISIBLE) runInvulnerability();
  if (isPowerful()) {
    Fighter::run();
    freshPowerBar();
  }
  protect_->run();
}

void Player::runInvulnerability() {
  // The scene jumps on even counts: -3 at 0, 3 at 2, -3 at 4. At 60 the change of state puts it
  // back to the middle.
  const int time = invulnerableTime_++;
  if (time == kInvulnerableTicks) {
    setState(P_STATE_ACTIVE);
  } else if (time % 2 == 0) {
    shakeScene(time % 4 == 0 ? -kShake : kShake);
  }
}

void Player::setState(PlayerState state) {
  // However the invulnerability ends, a win included, it must not leave the scene shifted.
  if (state_ == P_STATE_INVISIBLE) shakeScene(0);
  state_ = state;
  body_->setOpacity(state == P_STATE_INVISIBLE ? 128 : 255);
}

void Player::shakeScene(float x) const {
  // Without a running stage there is no scene to move, as when the state changes before the
  // fighter is shown.
  if (isRunning()) stage().scene()->setPosition({x, 0});
}

// Unshielded, only the 30 by 30 core can be hit; a shield widens the box to the full 150 by 150.
HitBox Player::getBox() const { return Rect::around(position(), isShielded() ? Size{w, h} : kCore); }

bool Player::byHit(double attack) {
  if (state_ != P_STATE_ACTIVE || isShielded()) return false;
  takeDamage(attack);
  if (hp_ <= 0) {
    // Set to zero so that the life bar never gets a negative share.
    hp_ = 0;
    burn();
  } else {
    invisible();
  }
  freshHPBar();
  newLaser();
  return true;
}

void Player::takeDamage(double attack) {
  const auto skillValue = [this](SkillFamily family) {
    return armorSkill_ && armorSkill_->family == family ? std::optional(armorSkill_->parameter1)
                                                        : std::nullopt;
  };
  // This skill softens the hit and also spares the weapon level, because of the early return: 0.2
  // turns a hit of 100 into 80.
  if (const auto avoided = skillValue(SkillFamily::Avoid)) {
    hp_ -= attack * (1 - *avoided);
    return;
  }
  hp_ -= attack;
  // The parameter is a chance: at 0.3, about three hits in ten raise the weapon level instead of
  // lowering it. The random number is drawn only if the armour has this skill.
  if (const auto courage = skillValue(SkillFamily::Courage);
      courage && stage().random().fraction() < *courage) {
    raiseLevel(1);
  } else {
    setLevel(std::max(1, getLevel() - 1));
  }
}

void Player::invisible() {
  setState(P_STATE_INVISIBLE);
  // Starting from zero gives the full time again even if the fighter was already invulnerable.
  invulnerableTime_ = 0;
}

void Player::burn() {
  setState(P_STATE_BURN);
  // In the burning state `canFire` is false, so this call only removes the beams.
  newLaser();
  showFittings(false);
  const engine::AnimationRef explosion = burnAnimation(display);
  body_->setFrame(explosion->frames.front());
  body_->setScale(kBurnScale);
  // The fighter counts as dead only when the explosion has played to its end; until then it stays
  // in the burning state.
  body_->runAction(act::sequence({act::animate(explosion), act::call([this] {
                                    body_->setScale(fighterLook::P_SCALE);
                                    setState(P_STATE_INACTIVE);
                                  })}));
}

void Player::cbtLife() {
  // Stops an explosion still playing, whose last step would otherwise make the revived fighter
  // inactive.
  body_->stopAllActions();
  // The explosion replaced the body's frame and scale, so both have to be restored.
  body_->setPicture(fighterLook::bodyPicture(series_));
  body_->setScale(fighterLook::P_SCALE);
  showFittings(true);
  hp_ = fullHp_;
  freshHPBar();
  invisible();
  setLevel(1);  // Only now, since a burning fighter gets no beams.
  // It starts 200 below the lower edge and rises to 200 above it in half a second.
  setPosition({display.cx, -200});
  runAction(act::moveTo(0.5f, {display.cx, 200}));
}

// The wingmen, and the flames and glows that would hang in the air without a body.
void Player::showFittings(bool shown) {
  for (Node& child : children()) {
    // The shield is left out because its visibility is its state: `isShielded` reads it, so
    // showing it here would switch it on.
    if (&child != body_ && &child != protect_) child.setVisible(shown);
  }
}

void Player::hideGunPoints() {
  for (const int tag : {fighterLook::kLeftGunPointTag, fighterLook::kRightGunPointTag}) {
    childByTag(tag)->setVisible(false);
  }
}

void Player::standDown() {
  // Uses the burning state without an explosion: it stops firing, stepping and hits, while the
  // body stays in view.
  setState(P_STATE_BURN);
  newLaser();
  hideGunPoints();
  protect_->setVisible(false);
}

void Player::getReward(RewardKind type) {
  if (!isFlying()) return;
  switch (type) {
    case R_WEAPON_UP1: return raiseLevel(1);
    case R_WEAPON_UP2: return raiseLevel(2);
    case R_PROTECT: return protect_->raise();
    // Adds a quarter of the full life, up to the full: 900 of 1000 becomes 1000, not 1150.
    case R_HP_UP: hp_ = std::min(fullHp_, hp_ + fullHp_ / 4); return freshHPBar();
    default: return;
  }
}

void Player::raiseLevel(int levels) {
  const int level = getLevel() + levels;
  // Going past the top level starts the powerful mode: level 3 plus 2 gives 5, so the mode starts
  // and the level stays at 4.
  if (level > kTopLevel) powerful();
  setLevel(std::min(level, kTopLevel));
}

void Player::freshHPBar() const { report::send(stage(), report::kPlayerLife, hp_ / fullHp_ * 100); }

void Player::freshPowerBar() const { report::send(stage(), report::kPowerfulTime, powerfulPercentLeft()); }

std::unique_ptr<Player> createPlayer(const Display& display, const DataUser& profile,
                                     std::optional<double> enemyPower) {
  // The values fill `Loadout` by position, so their order must match its fields: body, armour,
  // wingman, weapons.
  const Loadout loadout{profile.getBodyData(), profile.getArmorData(), profile.getWingmanData(),
                        profile.getWeaponsData()};
  return std::make_unique<Player>(display, loadout, enemyPower);
}

}  // namespace zenith
