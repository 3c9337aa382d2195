/*
 * Checks how a battle is planned: where special waves go, how the seed follows from the time and
 * which enemies carry the drops. Chance is handled by repeating runs and testing what must hold
 * for each of them, or by comparing counts with a tolerance. spreadPickups() cuts an amount into
 * portions and deals them out to numbered enemies, with no enemy carrying two.
 */
#include "app/rules/BattlePlan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace zenith::rules {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

std::vector<Wave> wavesNumbered(std::initializer_list<int> ids) {
  std::vector<Wave> waves;
  for (const int id : ids) waves.push_back({.wid = id});
  return waves;
}

// Each order of waves is written as a string of digits, so 12893 means 8 and 9 came together after
// wave 2. A chance of 0.25 leaves about 750 of 1000 battles unchanged.
TEST(BattlePlanTest, SpecialWavesComeTogetherAndNeverFirstOrLast) {
  engine::Random random;
  const SpecialWaveSet set{.wave = wavesNumbered({8, 9}), .probability2 = 0.25};
  std::map<std::string, int> orders;
  for (int battle = 0; battle < 1000; ++battle) {
    LevelScript script{.waves = wavesNumbered({1, 2, 3})};
    insertSpecialWaves(script, set, random);
    std::string order;
    for (const Wave& wave : script.waves) order += std::to_string(wave.wid);
    ++orders[order];
  }
  EXPECT_THAT(orders, ElementsAre(testing::Key("123"), testing::Key("12893"), testing::Key("18923")));
  EXPECT_NEAR(orders["123"], 750, 50);

  // A single wave has no gap between first and last, so nothing is inserted even at probability 1.
  LevelScript single{.waves = wavesNumbered({1})};
  insertSpecialWaves(single, {.wave = set.wave, .probability2 = 1}, random);
  EXPECT_EQ(single.waves.size(), 1);
}

TEST(BattlePlanTest, TheTimeAloneDecidesTheDrops) {
  // The seed is the last six digits of the time in reverse: 478412 gives 214874. Trailing zeros
  // become leading ones and vanish, so 478400 gives 4874.
  EXPECT_EQ(battleSeed(1768478412), 214874);
  EXPECT_EQ(battleSeed(1768478400), 4874);

  // Looks for the first level without special waves, so that the comparison is about drops alone.
  int level = 1;
  while (dataLevel::getSpecialWave(level)) ++level;
  // The generator arrives in a different state for each earlierSeed, so equal drops mean that
  // planBattle() seeds it anew from the time.
  const auto drops = [level](std::uint32_t earlierSeed, std::int64_t time) {
    engine::Random random(earlierSeed);
    return planBattle(level, 0, time, random).drops.portions;
  };
  EXPECT_EQ(drops(1, 1768478412), drops(2, 1768478412));
  EXPECT_NE(drops(1, 1768478412), drops(1, 1768478413));
}

TEST(DropPlanTest, PortionsGoRoundTheQuartersFromTheLast) {
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    engine::Random random(seed);
    const auto among = [](int first, int last) {
      return testing::Field(&Portion::enemy, AllOf(Ge(first), Le(last)));
    };
    // 13 in portions of 3 makes 3, 3, 3, 3 and 1. The quarters of ten enemies are 1-2, 3-5, 6-7
    // and 8-10; the fifth portion returns to the last one and must find another enemy there.
    const auto portions = spreadPickups({.num = 13, .min = 3, .max = 3}, 10, random);
    ASSERT_THAT(portions, ElementsAre(among(8, 10), among(6, 7), among(3, 5), among(1, 2), among(8, 10)));
    EXPECT_NE(portions.front().enemy, portions.back().enemy);
    EXPECT_EQ(portions.back().count, 1);
  }
}

TEST(DropPlanTest, FewerThanFourGoAnywhere) {
  engine::Random random;
  std::set<int> carriers;
  // 3 in portions of 3 is a single portion. Dealt by quarters it would only reach the last
  // enemies, but over 200 runs all eight get it.
  for (int i = 0; i < 200; ++i) carriers.insert(spreadPickups({3, 3, 3}, 8, random).at(0).enemy);
  EXPECT_EQ(carriers.size(), 8);
}

TEST(DropPlanTest, AFullQuarterOverflowsAndAFullLevelEndsTheList) {
  struct Case {
    PickupSpread spread;
    int enemies;
    std::size_t portions;
  };
  engine::Random random;
  // With as many portions as enemies, a full quarter has to pass its portion on. Nine portions for
  // two enemies stop at two, and portions of size zero must still come to an end.
  for (const auto& [spread, enemies, expected] :
       {Case{{0, 1, 1}, 8, 0}, {{6, 1, 1}, 6, 6}, {{7, 1, 1}, 7, 7}, {{9, 1, 1}, 2, 2}, {{5, 0, 0}, 3, 3}}) {
    const auto portions = spreadPickups(spread, enemies, random);
    std::set<int> carriers;
    for (const Portion& portion : portions) carriers.insert(portion.enemy);
    EXPECT_EQ(portions.size(), expected);
    EXPECT_EQ(carriers.size(), expected);
    EXPECT_THAT(carriers, testing::Each(AllOf(Ge(1), Le(enemies))));
  }
}

}  // namespace
}  // namespace zenith::rules
