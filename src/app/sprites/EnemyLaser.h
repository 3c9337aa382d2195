// An enemy's beam. It rests, warns for two seconds and then hangs straight down from its muzzle.
#pragma once

#include "app/sprites/BattleActor.h"
#include "app/tables/dataEnemy.h"

namespace zenith {

class EnemyLaser final : public BattleActor {
 public:
  EnemyLaser(const Display& display, const EnemyLaserSpec& spec);

  // One tick of its cycle.
  void update();
  // Cuts it: the owner may move at once, and the beam goes out a second later.
  void byHit();
  // Where the beam is, or will be after its warning.
  HitBox getBox() const;

  double attack() const { return spec_.attack; }
  // The beam shows, and hurts.
  bool isOn() const { return beam_.isVisible(); }
  // The warning shows alone.
  bool isWarning() const { return phase_ == Phase::Warning; }
  // From the warning until the beam ends or is cut.
  bool holdsOwner() const { return holdsOwner_; }

 private:
  enum class Phase { Idle, Warning, Beam };

  void goOut();

  EnemyLaserSpec spec_;
  Sprite& beam_;
  Sprite& warning_;
  Phase phase_ = Phase::Idle;
  int time_;
  bool holdsOwner_ = false;
};

std::unique_ptr<EnemyLaser> newLaser(const Display& display, const EnemyLaserSpec& spec);

}  // namespace zenith
