/*
 * Splits each kind of pick-up into portions and gives each portion to a different enemy of the
 * level. planDrops runs spreadPickups once for each kind, with the same random source, so the
 * kinds are rolled one after another and one enemy may carry several kinds.
 */
#include "app/rules/DropPlan.h"

#include <algorithm>

namespace zenith::rules {
namespace {

constexpr int kQuarters = 4;

// Both ends are included.
struct EnemyRange {
  int first = 1;
  int last = 0;

  // True while the range holds an enemy without a portion. An empty range, with last below first,
  // never has room.
  bool hasRoomBeside(const std::vector<Portion>& placed) const {
    const auto isWithin = [this](const Portion& each) { return each.enemy >= first && each.enemy <= last; };
    return std::ranges::count_if(placed, isWithin) <= last - first;
  }
};

// With 10 enemies the first four portions get 8-10, 6-7, 3-5 and 1-2, and the fifth starts again
// at 8-10. With 3 enemies the first quarter is 1-0, which is empty.
EnemyRange quarterOfPortion(int placedBefore, int enemyCount) {
  const int quarter = kQuarters - placedBefore % kQuarters;
  return {(quarter - 1) * enemyCount / kQuarters + 1, quarter * enemyCount / kQuarters};
}

}  // namespace

int DropAssignment::countFor(int enemy, RewardKind kind) const {
  const std::vector<Portion>& ofKind = portions.at(kind - R_STAR1);
  const auto portion = std::ranges::find(ofKind, enemy, &Portion::enemy);
  return portion == ofKind.end() ? 0 : portion->count;
}

std::vector<Portion> spreadPickups(const PickupSpread& spread, int enemyCount, engine::Random& random) {
  const EnemyRange everyone{1, enemyCount};
  std::vector<Portion> placed;
  for (int remaining = spread.num; remaining > 0 && everyone.hasRoomBeside(placed);) {
    const EnemyRange quarter = quarterOfPortion(static_cast<int>(placed.size()), enemyCount);
    const EnemyRange range = spread.num >= kQuarters && quarter.hasRoomBeside(placed) ? quarter : everyone;

    const int count = std::min(random.between(spread.min, spread.max), remaining);
    const int enemy = random.between(range.first, range.last);
    // A taken enemy costs only another pass, which rolls the count anew too. The range had room,
    // so a free enemy can still come up.
    if (std::ranges::find(placed, enemy, &Portion::enemy) != placed.end()) continue;
    placed.push_back({enemy, count});
    remaining -= count;
  }
  return placed;
}

DropAssignment planDrops(const PickupPlan& plan, int enemyCount, engine::Random& random) {
  DropAssignment assignment;
  for (const RewardKind kind : kRewardKinds) {
    assignment.of(kind) =
        spreadPickups(dataLevel::getLeaveChild(plan.rowOf(kind)).value(), enemyCount, random);
  }
  return assignment;
}

}  // namespace zenith::rules
