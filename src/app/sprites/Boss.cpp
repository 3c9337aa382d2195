/*
 * Drives a boss from its entrance to its death. The end of an entrance movement starts the loop,
 * mounts the parts and makes the boss able to fight. A hit that uses up its life makes it inactive
 * and then either loads the second form's record or marks it for removal. The update callback
 * turns the parts and reports the life.
 */
#include "app/sprites/Boss.h"

#include <fmt/core.h>

#include "app/sprites/BattleEvents.h"
#include "app/sprites/SharedAnimations.h"
#include "app/tables/dataBoss.h"
#include "engine/base/Platform.h"

namespace zenith {
namespace {

// The order of the movements in every boss's skeleton.
enum Movement { kFirstEntrance, kSecondEntrance, kFirstLoop, kSecondLoop };

constexpr float kEntranceDelaySeconds = 1;
constexpr float kSecondsUntilAbleWithoutParts = 1.5f;
constexpr float kDeathSeconds = 5;
constexpr float kBoxShareOfBody = 0.9f;

void playDeath(const Display& display, Vec2 centre) {
  engine::Random& random = display.stage.random();
  const auto draw = [&](int low, int high) { return static_cast<float>(random.between(low, high)); };
  explode(display, centre, 5, kDeathSeconds);
  // The last argument grows from 0 to 4.8 in steps of 0.2, so these 25 explosions stay below the
  // kDeathSeconds given to the central one.
  for (int i = 0; i < 25; ++i) {
    const Vec2 offset{draw(-299, 300), draw(-299, 300)};
    explode(display, centre + offset, draw(2, 5), 0.2f * static_cast<float>(i));
  }
}

}  // namespace

Boss::Boss(const Display& display, const EnemyRecord& record, int positionId, Node* fighter, double hpFactor,
           double bulletAttackFactor)
    : Enemy(display, record, positionId, hpFactor, bulletAttackFactor),
      body_(emplace<engine::Skeleton>(skeletonPath(record.id))) {
  if (fighter) fighter_ = *fighter;
  unable_ = true;
  // Measured once: a change of form keeps this box. A body 400 points wide at a scale of 0.5 gives
  // a box 180 wide.
  boxSize_ = body_.extent() * (kBoxShareOfBody * record.scale);

  // With no second form to change into, a boss whose code is above 1 enters in the second shape
  // from the start.
  const bool startsInSecondShape = !hasTwoForms(id()) && bossCode(id()) > 1;
  playAfterEntranceDelay(startsInSecondShape ? kSecondEntrance : kFirstEntrance);
  body_.onMovementComplete([this](std::string_view name) { onMovementComplete(name); });
  setUpdate([this] {
    turnParts();
    freshHPBar();
  });
}

std::string Boss::skeletonPath(int bossId) { return fmt::format("res/boss/b{}", bossFamily(bossId)); }

void Boss::onExit() { stage().resources().removeSkeleton(skeletonPath(id())); }

void Boss::showPlay(int movement) {
  isPreview_ = true;
  body_.stopAllActions();
  playAfterEntranceDelay(movement);
}

void Boss::playAfterEntranceDelay(int movement) {
  body_.after(kEntranceDelaySeconds, [this, movement] { body_.play(movement); });
}

void Boss::onMovementComplete(std::string_view name) {
  // A preview stops here, so it never mounts parts or becomes able to fight.
  if (isPreview_ || (name != "b1" && name != "b2")) return;
  const bool isFirst = name == "b1";
  body_.play(isFirst ? kFirstLoop : kSecondLoop);
  mountParts(isFirst ? 0 : 1);
  unable_ = false;
}

// The new parts take the places of the old ones, one by one.
void Boss::mountParts(int form) {
  const BossPartLists lists = dataBoss::getWData(bossFamily(id())).value();
  std::size_t place = 0;
  for (const BossWeaponSpec& spec : lists.at(form)) {
    engine::Skeleton::Bone* bone = spec.id.contains(id()) ? body_.bone(spec.name) : nullptr;
    if (!bone) continue;
    const BossWeapon part = newWeapon(*bone, spec.isLock);
    // Only mounted parts use up a place. If two new parts follow three old ones, the third old one
    // stays until its bone is no longer shown.
    if (place < weapons_.size()) {
      weapons_[place] = part;
    } else {
      weapons_.push_back(part);
    }
    ++place;
  }
  isArmed_ = true;
}

void Boss::turnParts() {
  std::erase_if(weapons_, [this](const BossWeapon& part) { return !fighter_ || !part.isShown(); });
  for (BossWeapon& part : weapons_) part.run(fighter_->position());
  // The flag is cleared only once the list is empty, so one mounting leads to one delayed call.
  // Without a fighter the parts are all dropped at the next step.
  if (weapons_.empty() && std::exchange(isArmed_, false)) {
    after(kSecondsUntilAbleWithoutParts, [this] { unable_ = false; });
  }
}

void Boss::freshHPBar() const {
  report::send(stage(), hasChanged_ ? report::kSecondFormLife : report::kFirstFormLife,
               std::floor(lifePercent()));
}

bool Boss::isLastForm() const { return hasChanged_ || !hasTwoForms(id()); }

Bullets Boss::fire(Vec2 target) {
  if (state_ != E_STATE_ACTIVE) {
    stage().platform().log.write(fmt::format("self.state {}", static_cast<int>(state_)));
  }
  return Enemy::fire(target);
}

void Boss::byHit(double attack) {
  if (state_ != E_STATE_ACTIVE) return;
  hp_ -= attack;
  freshHPBar();
  if (hp_ > 0) return;
  // This must come before changeForm(), which sets hasChanged_: burn() would then take the first
  // form for the last and play the death.
  burn();
  if (!isLastForm()) return changeForm();
  removeLasers();
  isRemove_ = true;
}

void Boss::burn() {
  if (state_ != E_STATE_ACTIVE) return;
  unable_ = true;
  if (isLastForm()) playDeath(display, position());
  state_ = E_STATE_INACTIVE;
}

// The second form fights with the plain figures of its row, whatever the wave's factors.
void Boss::changeForm() {
  hasChanged_ = true;
  // Refills the life and replaces launchers and beams. The boss stays inactive until setState() is
  // called from outside, while unable_ is cleared separately.
  takeForm(dataEnemy::getEnemy(id() + 1).value(), 1, 1);
  body_.play(kSecondEntrance);
}

void Boss::retire() {
  // Repeated calls do not restart the wait, which leaves the death explosions time to play.
  if (!std::exchange(isRetiring_, true)) after(kDeathSeconds, [this] { removeFromParent(); });
}

std::unique_ptr<Boss> newBoss(const Display& display, int bossId, int positionId, Node* fighter,
                              double hpFactor, double bulletAttackFactor) {
  return std::make_unique<Boss>(display, dataEnemy::getEnemy(bossId).value(), positionId, fighter, hpFactor,
                                bulletAttackFactor);
}

}  // namespace zenith
