/*
 * Checks which reason refuses an attack and which drops are shown for a level. The first test
 * starts with every check failing and lifts one at a time, which pins both the limits and the
 * order of the checks. The second covers skipping, cutting and sorting the drop list.
 */
#include "app/rules/Attack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/tables/ProfileFixture.h"
#include "platform/headless/MemoryFiles.h"

namespace zenith::rules {
namespace {

TEST(AttackTest, EachCheckPassesAtItsLimitAndFailsOneBeyond) {
  platform::MemoryFiles files;
  test::ProfileRun run(files);
  UserData& data = run.user.user_data;
  const LevelInfo level{.id = 1, .engine = 6, .enemyPower = 2000, .timeLimit = 3};
  // Half a point short must count as too weak, so the power can't be rounded before it is
  // compared.
  Attacker attacker{.combatPower = 1999.5};
  data.energy = 5;
  data.levels.push_back({.star = 1, .time = 3});
  // Capacity equal to the number of items held means full; one free slot is needed.
  data.depotCapacity = run.user.getPropCount();

  EXPECT_EQ(checkAttack(level, run.user, attacker), Refusal::Stamina);
  ++data.energy;
  EXPECT_EQ(checkAttack(level, run.user, attacker), Refusal::WinsUsedUp);
  --data.levels.front().time;
  EXPECT_EQ(checkAttack(level, run.user, attacker), Refusal::WeakPower);
  attacker.combatPower = 2000;
  EXPECT_EQ(checkAttack(level, run.user, attacker), Refusal::DepotFull);
  ++data.depotCapacity;
  EXPECT_EQ(checkAttack(level, run.user, attacker), Refusal::None);
  EXPECT_EQ(checkAttack(level, run.user, {.combatPower = 1, .acceptsWeakPower = true}), Refusal::None);
}

TEST(AttackTest, ShownDropsAreTheFirstFourDistinctItemsBestFirst) {
  test::TextLog log;
  EXPECT_THAT(shownDrops({{16}, {17}, {17}, {16}, {5}}, log), testing::ElementsAre(17, 5, 16));
  EXPECT_EQ(log.text, "");

  // 0, 70 and 100 are passed over, then 16, 17, 18 and 19 fill the four places. The cut comes
  // before the sorting, so 20 is left out.
  EXPECT_THAT(shownDrops({{0}, {16}, {70}, {17}, {100}, {18}, {19}, {20}}, log),
              testing::ElementsAre(19, 18, 17, 16));
  EXPECT_THAT(log.text, testing::HasSubstr("drop id 70"));
}

}  // namespace
}  // namespace zenith::rules
