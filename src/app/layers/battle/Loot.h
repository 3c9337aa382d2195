// The pick-ups that fallen ships leave.
#pragma once

#include "app/layers/battle/Battlefield.h"
#include "app/rules/DropPlan.h"

namespace zenith {

class Loot {
 public:
  Loot(Battlefield& field, rules::DropAssignment plan) : field_(field), listofenemyinfos_(std::move(plan)) {}

  // What the plan gave the enemy to carry, what its own list rolls and, at a boss's final death, its gems.
  void dropFrom(const Enemy& enemy);
  // A shield and four weapon levels, for the fighter to start again with.
  void dropFromFighter();

 private:
  void blowBossReward(Vec2 centre, int bossId);
  void throwGem(Vec2 centre, RewardKind kind, int number);
  void scatter(Vec2 centre, RewardKind kind, int count = 1);
  float draw(int low, int high);

  Battlefield& field_;
  rules::DropAssignment listofenemyinfos_;
};

}  // namespace zenith
