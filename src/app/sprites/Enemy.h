// What wave enemies and bosses share: life, a path, launchers and beams. The enemy layer holds only these.
#pragma once

#include "app/sprites/EnemyLaser.h"
#include "app/sprites/EnemyPath.h"
#include "app/sprites/WeaponList.h"

namespace zenith {

enum EnemyState { E_STATE_ACTIVE = 1, E_STATE_INACTIVE, E_STATE_BURN };

class Enemy : public BattleActor {
 public:
  // One tick of movement. It stands still while a burst or a beam of its own holds it.
  void run();
  // One tick of its launchers; nothing unless it is active.
  virtual Bullets fire(Vec2 target);
  virtual void byHit(double attack) = 0;
  virtual void burn() = 0;
  // Takes an enemy that `isRemove` out of its layer: at once, or a boss five seconds after the first call.
  virtual void retire() { removeFromParent(); }
  // For a boss that has just lost its first form.
  void setState(EnemyState state) { state_ = state; }

  Vec2 getPos() const { return position(); }
  HitBox getBox() const { return Rect::around(position(), boxSize_); }
  int id() const { return id_; }
  EnemyState state() const { return state_; }
  // Dead for good, or gone from the screen.
  bool isRemove() const { return isRemove_; }
  virtual bool isBoss() const { return false; }
  // A boss that is entering or changing form takes no part in the fight.
  bool unable() const { return unable_; }
  // Active, shown and able: it can be hit.
  bool isLive() const { return state_ == E_STATE_ACTIVE && isVisible() && !unable_; }
  double hp() const { return hp_; }
  // The damage to a fighter that rams it.
  double attack() const { return attack_; }
  // True: its bullets fly on after its death. False: they are to fade.
  bool isDisappear() const { return isDisappear_; }
  const std::vector<EnemyDrop>& leave() const { return leave_; }
  // A hit on a boss may replace these.
  const std::vector<EnemyLaser*>& laser() const { return laser_; }
  bool isHeldStill() const;
  // Points a tick.
  Vec2 velocity() const { return isHeldStill() ? Vec2{} : path_.step(); }

 protected:
  Enemy(const Display& display, const EnemyRecord& record, int positionId, double hpFactor,
        double bulletAttackFactor);

  // Takes on the record's id, life, drops, launchers and beams.
  void takeForm(const EnemyRecord& record, double hpFactor, double bulletAttackFactor);
  void removeLasers();
  double lifePercent() const { return fullHp_ > 0 ? hp_ / fullHp_ * 100 : 0; }

  Size boxSize_;
  double hp_ = 0;
  EnemyState state_ = E_STATE_ACTIVE;
  bool isRemove_ = false;
  bool unable_ = false;

 private:
  int id_ = 0;
  double fullHp_ = 0;
  double attack_;
  bool isDisappear_;
  std::vector<EnemyDrop> leave_;
  EnemyPath path_;
  std::optional<WeaponList> weaponSet_;
  std::vector<EnemyLaser*> laser_;
};

}  // namespace zenith
