// Which enemies of a battle carry which pick-ups. Enemies count from 1, in the order of their appearance.
#pragma once

#include "app/tables/dataLevel.h"
#include "engine/base/Random.h"

namespace zenith::rules {

struct Portion {
  int enemy = 0;
  int count = 0;

  bool operator==(const Portion&) const = default;
};

// The portions of each kind of pick-up. No enemy has two of one kind.
struct DropAssignment {
  std::array<std::vector<Portion>, kRewardKinds.size()> portions;

  std::vector<Portion>& of(RewardKind kind) { return portions.at(kind - R_STAR1); }
  int countFor(int enemy, RewardKind kind) const;
};

// Shares out one kind. A total of four or more goes round the quarters of the level, from the last to the
// first; a portion whose quarter is full goes to any free enemy. What finds no free enemy is left out.
std::vector<Portion> spreadPickups(const PickupSpread& spread, int enemyCount, engine::Random& random);

DropAssignment planDrops(const PickupPlan& plan, int enemyCount, engine::Random& random);

}  // namespace zenith::rules
