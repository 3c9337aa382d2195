// A pick-up. It rises briefly; then a gem falls and a power-up drifts, until the fighter comes near and pulls
// it in. It is collected by its `bounds`.
#pragma once

#include <optional>

#include "app/sprites/BattleActor.h"
#include "app/tables/RewardKind.h"

namespace zenith {

enum RewardState { R_STATE_FREE = 1, R_STATE_SEEK, R_STATE_INACTIVE, R_STATE_WAIT };

class Reward final : public BattleActor {
 public:
  Reward(const Display& display, Vec2 position, RewardKind type);

  // The scale at which a kind is made.
  static float scaleOf(RewardKind type);

  // Once a tick, before `run`: the fighter's position, or nothing to let the pick-up go.
  void setTarget(std::optional<Vec2> target);
  void run();
  // It is collected, and leaves its layer. One that is lost only turns inactive.
  void hit();
  // False holds its free movement, while something else throws it.
  void setIsRun(bool isRun) { isRun_ = isRun; }
  void setState(RewardState state) { state_ = state; }

  RewardState state() const { return state_; }
  RewardKind type() const { return type_; }
  Vec2 velocity() const { return speed_; }

 private:
  void setFree(float gemSpeed);
  void fall();

  RewardKind type_;
  RewardState state_ = R_STATE_WAIT;
  bool isRun_ = true;
  int waited_ = 0;
  Vec2 speed_;
};

// Null for a kind that does not exist.
std::unique_ptr<Reward> createReward(const Display& display, Vec2 position, RewardKind type);

}  // namespace zenith
