/*
 * Advances the battle by one tick and settles its damage. `updateAllNode` first fixes the
 * fighter's box and position; `runEnemies` then records the enemies' boxes in `sightings_` and
 * picks a target, which the fighter's shots and the player's bullets use later in the tick. Hits
 * go through `hitFighter` and `hitEnemy`, which pass a death on to `moments_` or `killEnemy`.
 * `removeInativeNode` is a separate step and must not run inside a tick, while `sightings_` and
 * `target_` still point at enemies.
 */
#include "app/layers/battle/Combat.h"

#include "app/sprites/BattleEvents.h"
#include "configofgame.h"

namespace zenith {
namespace {

constexpr float kTargetRange = 1140;
constexpr double kRammingShare = 0.1;  // Of the fighter's life, as damage to the enemy that rams it.

}  // namespace

Combat::Combat(Battlefield& field, Loot& loot, AudioUtil& audio, Moments moments)
    : field_(field), fighter_(field.fighter), loot_(loot), audio_(audio), moments_(std::move(moments)) {}

void Combat::updateAllNode() {
  // Once the fighter is dead the whole tick is skipped, so enemies, bullets and pick-ups are no
  // longer moved from here either.
  if (fighter_.hp() <= 0) return;
  fighterBox_ = fighter_.getBox();
  fighterPosition_ = fighter_.position();

  runEnemies();
  runFighter();
  runEnemyBullets();
  runPlayerBullets();
  runPickups();
  for (Laser* beam : fighter_.laser()) runPlayerBeam(*beam);
}

// Bullets leave their layers by themselves.
void Combat::removeInativeNode() {
  for (Enemy& enemy : field_.enemies()) {
    if (enemy.state() == E_STATE_INACTIVE && enemy.isRemove()) enemy.retire();
  }
  for (Reward& pickup : field_.pickups()) {
    if (pickup.state() == R_STATE_INACTIVE) pickup.removeFromParent();
  }
}

void Combat::runEnemies() {
  sightings_.clear();
  target_ = nullptr;
  targetPoint_.reset();
  // An enemy must be nearer than 1140 to become the target, and of two at the same distance the
  // first one found stays.
  float nearest = kTargetRange;

  for (Enemy& enemy : field_.enemies()) {
    const HitBox box = enemy.getBox();
    sightings_.push_back({box, &enemy});
    // A bomb hits live enemies again on each tick while it is in force. It comes before beams and
    // ramming, whose `isLive` tests then see the result.
    if (field_.isenemykillable && enemy.isLive()) hitEnemy(enemy, fighter_.bbAttack());
    if (const float range = distance(fighterPosition_, enemy.getPos()); range < nearest) {
      nearest = range;
      target_ = &enemy;
      targetPoint_ = enemy.getPos();
    }
    if (enemy.isLive()) runEnemyBeams(enemy);
    if (enemy.isVisible() && !enemy.unable()) fireAndRam(enemy, box);
    enemy.run();
  }
}

void Combat::runEnemyBeams(const Enemy& enemy) {
  for (EnemyLaser* beam : enemy.laser()) {
    if (!field_.isenemyshootable) {
      // With shooting off, the beam gets no update and skips the contact test below, so it cannot
      // hurt the fighter.
      beam->byHit();
      continue;
    }
    beam->update();
    if (beam->isOn() && beam->getBox().intersects(fighterBox_)) {
      beam->byHit();
      hitFighter(beam->attack());
    }
  }
}

void Combat::fireAndRam(Enemy& enemy, const HitBox& box) {
  if (field_.isenemyshootable) {
    for (auto& bullet : enemy.fire(fighterPosition_)) {
      // The bullet carries its enemy's tag, by which `killEnemy` finds it again.
      field_.enemyBulletLayer.add(std::move(bullet), 0, enemy.tag());
    }
  }
  const bool isExposed = fighter_.state() == P_STATE_ACTIVE && !fighter_.isShielded();
  if (enemy.isLive() && isExposed && box.intersects(fighterBox_)) {
    hitFighter(enemy.attack());
    // The fighter is hit first, so the share is taken from the life it has left: 150 left deals
    // 15.
    hitEnemy(enemy, fighter_.hp() * kRammingShare);
  }
}

void Combat::runFighter() {
  if (!field_.isbossentering) {
    for (auto& bullet : fighter_.fire(targetPoint_)) field_.playerBulletLayer.add(std::move(bullet));
  }
  fighter_.run();
}

void Combat::runEnemyBullets() {
  for (Bullet& bullet : field_.enemyBullets()) {
    if (bullet.isSeek() && fighter_.state() == P_STATE_ACTIVE) bullet.setTarget(fighterPosition_);
    const std::optional<Vec2> position = bullet.run();
    // Burning comes before the contact test, so the state read there is the one the bomb has left.
    if (field_.isenemykillable) bullet.burn();
    if (position && fighterBox_.contains(*position) && bullet.state() == B_STATE_ACTIVE &&
        fighter_.state() == P_STATE_ACTIVE) {
      hitFighter(bullet.attack());
      bullet.byHit();
    }
  }
}

void Combat::runPlayerBullets() {
  for (Bullet& bullet : field_.playerBullets()) {
    // `target_` was chosen whatever its state, so the state is checked here. `targetPoint_` is
    // where that enemy stood before its step.
    if (bullet.isSeek() && target_ && target_->state() == E_STATE_ACTIVE) bullet.setTarget(targetPoint_);
    if (const std::optional<Vec2> position = bullet.run()) strike(bullet, *position);
  }
}

// A bullet that a hit does not spend goes on to the other enemies under it.
void Combat::strike(Bullet& bullet, Vec2 position) {
  for (const auto& [box, enemy] : sightings_) {
    if (!box.contains(position) || !enemy->isLive()) continue;
    // Read again for each enemy under the bullet, because the hit just dealt may have spent it.
    if (bullet.state() != B_STATE_ACTIVE) return;
    hitEnemy(*enemy, bullet.attack());
    bullet.byHit();
  }
}

void Combat::runPickups() {
  for (Reward& pickup : field_.pickups()) {
    // A spent pick-up stays in its layer until `removeInativeNode`, and must not be collected
    // again before then.
    if (pickup.state() == R_STATE_INACTIVE) continue;
    pickup.setTarget(fighter_.isFlying() ? std::optional(fighterPosition_) : std::nullopt);
    pickup.run();
    if (fighter_.isFlying() && pickup.bounds().intersects(fighterBox_)) {
      collect(pickup.type());
      pickup.hit();
    }
  }
}

void Combat::collect(RewardKind kind) {
  switch (kind) {
    case R_STAR1: return gainCrystals(1);
    case R_STAR2: return gainCrystals(5);
    case R_STAR3: return gainCrystals(20);
    case R_WEAPON_UP1: return gainWeaponLevels(kind, 1);
    case R_WEAPON_UP2: return gainWeaponLevels(kind, 2);
    case R_PROTECT: return gain(kind, "#hudun.png", GAME_SOUND.REWARD_EFFECT);
    case R_HP_UP: return gain(kind, "#shengminghuifu.png", GAME_SOUND.REWARD_EFFECT);
  }
}

void Combat::gainCrystals(int count) {
  field_.playergoal += count;
  audio_.playEffect(GAME_SOUND.GET_DIAMOND_EFFECT);
  // Sends the running total, not the gain: an `R_STAR2` on top of 12 crystals reports 17.
  report::send(field_.display.stage, report::kCrystals, field_.playergoal);
}

void Combat::gainWeaponLevels(RewardKind kind, int levels) {
  // One level below the top, a pick-up of one level still fits, while one of two levels overshoots
  // and brings the powerful mode instead.
  if (fighter_.getLevel() + levels <= Fighter::kTopLevel) {
    return gain(kind, "#zhuangbeishengji.png", GAME_SOUND.LEVEL_UP_EFFECT);
  }
  gain(kind, "#baozou.png", GAME_SOUND.POWERFULL_EFFECT);
  // Told last, when the fighter has already taken its reward.
  moments_.wentPowerful();
}

void Combat::gain(RewardKind kind, std::string_view caption, std::string_view sound) {
  field_.showSpFlyUpAndDisapper(caption);
  audio_.playEffect(sound);
  fighter_.getReward(kind);
}

// A beam passes through nearer enemies, and ends at the highest one that it touches.
void Combat::runPlayerBeam(Laser& beam) {
  // The boxes are read afresh rather than from `sightings_`, since the enemies have moved by now.
  const HitBox reach = beam.getBox();
  Sighting highest;
  for (Enemy& enemy : field_.enemies()) {
    const HitBox box = enemy.getBox();
    if (enemy.isLive() && box.intersects(reach) && (!highest.enemy || box.y > highest.box.y)) {
      highest = {box, &enemy};
    }
  }
  if (highest.enemy) {
    hitEnemy(*highest.enemy, beam.attack());
    beam.setTargetTag(highest.enemy->tag());
  }
  // For a beam at y 200 that touches boxes at 500 and 900, only the second enemy is hit and the
  // length is 700. The copied box still serves if the hit has killed its enemy.
  beam.setLength(highest.enemy ? highest.box.y - reach.y : Laser::kFullLength);
  beam.update();
}

// A dead fighter ignores hits, so it dies only once.
void Combat::hitFighter(double attack) {
  if (fighter_.byHit(attack) && fighter_.hp() <= 0) moments_.fighterDied();
}

// The enemy must be live.
void Combat::hitEnemy(Enemy& enemy, double attack) {
  enemy.byHit(attack);
  // As only live enemies come here, one that is already down cannot drop its loot twice.
  if (enemy.state() == E_STATE_INACTIVE) killEnemy(enemy);
}

// The end of a boss's first form is a kill too, after which it fights on.
void Combat::killEnemy(Enemy& enemy) {
  loot_.dropFrom(enemy);
  if (!enemy.isDisappear()) {
    for (Bullet& bullet : field_.enemyBullets()) {
      if (bullet.tag() == enemy.tag()) bullet.invisible();
    }
  }
  // A boss with another form to come is made active again, so `removeInativeNode` does not retire
  // it.
  if (!enemy.isRemove()) enemy.setState(E_STATE_ACTIVE);
  audio_.playEffect(GAME_SOUND.BOOM_EFFECT);
}

}  // namespace zenith
