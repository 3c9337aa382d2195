/*
 * Gives enemies their shared movement, launchers and beams. The constructor places the enemy and
 * calls takeForm(), which can be called again to swap the record. While it is active, run()
 * follows the path and fire() asks the launchers for bullets; a burst or beam that holds it stops
 * the movement but not the firing.
 */
#include "app/sprites/Enemy.h"

#include <algorithm>

#include "configofgame.h"

namespace zenith {
namespace {

constexpr int kLaserZ = 10;

Vec2 startPoint(const Display& display, int positionId) {
  return dataEnemy::getPosition(positionId, display.size).value();
}

}  // namespace

Enemy::Enemy(const Display& display, const EnemyRecord& record, int positionId, double hpFactor,
             double bulletAttackFactor)
    : BattleActor(display),
      attack_(record.attack),
      isDisappear_(record.isDisappear),
      path_(record, startPoint(display, positionId), display.size) {
  setPosition(startPoint(display, positionId));
  setScale(record.scale);
  if (record.trace.shape == TraceShape::Straight) setRotation(record.trace.angle);
  takeForm(record, hpFactor, bulletAttackFactor);
}

// The ram damage, the isDisappear flag and the path are not touched: they stay those of the record
// given to the constructor.
void Enemy::takeForm(const EnemyRecord& record, double hpFactor, double bulletAttackFactor) {
  id_ = record.id;
  hp_ = fullHp_ = record.hp * hpFactor;
  leave_ = record.leave;
  weaponSet_.emplace(display, record.weapon, GAME_IMAGE.ENEMY_BULLET_FILE,
                     BulletTraits{.bulletAttackFactor = bulletAttackFactor});
  removeLasers();
  for (const EnemyLaserSpec& spec : record.laser) {
    EnemyLaser& beam = add(newLaser(display, spec), kLaserZ);
    beam.setPosition({spec.x, spec.y});
    laser_.push_back(&beam);
  }
}

void Enemy::removeLasers() {
  // The beams are children of this node and laser_ only points to them, so the list must be
  // emptied along with their removal.
  for (EnemyLaser* beam : laser_) beam->removeFromParent();
  laser_.clear();
}

bool Enemy::isHeldStill() const {
  return weaponSet_->shootWait() != 0 || std::ranges::any_of(laser_, &EnemyLaser::holdsOwner);
}

void Enemy::run() {
  if (state_ != E_STATE_ACTIVE || isHeldStill()) return;
  // No next point means that the path is over: the enemy leaves without burn(), marked for
  // removal.
  if (const std::optional<Vec2> next = path_.advance(position())) return setPosition(*next);
  state_ = E_STATE_INACTIVE;
  isRemove_ = true;
}

Bullets Enemy::fire(Vec2 target) {
  return state_ == E_STATE_ACTIVE ? weaponSet_->fire(position(), target) : Bullets{};
}

}  // namespace zenith
