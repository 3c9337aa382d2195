/*
 * Checks what a won level pays: stars from the life left, coins, drops and progress of the daily
 * tasks. Wins go through one helper into a profile on memory files, and the last test reads the
 * result back from those files.
 */
#include "app/rules/Victory.h"

#include <gmock/gmock.h>

#include "app/rules/QualityOrder.h"
#include "app/tables/ProfileFixture.h"
#include "platform/headless/MemoryFiles.h"

namespace zenith::rules {
namespace {

using testing::ElementsAre;

// Resources 16 to 20 have the qualities 1 to 5, as have 21 to 25.
constexpr ItemId kPoor = 16;
constexpr ItemId kAlsoPoor = 21;
constexpr ItemId kFair = 17;
constexpr ItemId kSuperb = 20;
constexpr ItemId kStarterBody = itemIdOfEquipment(1);

class VictoryTest : public testing::Test {
 protected:
  Spoils win(int level, double life) {
    return grantVictory(run.user, {.hp = life, .num = 70, .id = level}, random);
  }

  platform::MemoryFiles files;
  test::ProfileRun run{files};
  engine::Random random;
};

TEST_F(VictoryTest, StarsFollowTheLifeLeft) {
  // Both limits are pinned: exactly 80 still earns three stars, exactly 30 just one.
  for (const auto& [life, stars] : {std::pair{100., 3}, {80, 3}, {79.9, 2}, {30.1, 2}, {30, 1}, {0.1, 1}}) {
    EXPECT_EQ(starsForLife(life), stars) << life;
  }
}

TEST_F(VictoryTest, TheQualityOrderMayTurnEqualsRound) {
  // The two poor items swap places, so equal qualities do not keep their order.
  std::vector items{kPoor, kAlsoPoor, kFair};
  sortByQuality(items);
  EXPECT_THAT(items, ElementsAre(kFair, kAlsoPoor, kPoor));
}

TEST_F(VictoryTest, EquipmentIsKeptFirstAndTheBestIsShownFirst) {
  // A chance of 0 never drops. Of the other three the limit keeps two: equipment first, then the
  // earlier listed resource, so the superb one is lost. Sorting by quality comes after that
  // choice.
  const LevelInfo level{.leaveLimit = 2, .prop = {{kPoor, 0}, {kFair, 1}, {kSuperb, 1}, {kStarterBody, 1}}};
  EXPECT_THAT(rollDrops(level, random), ElementsAre(kFair, kStarterBody));
}

TEST_F(VictoryTest, ThreeStarsPayOnlyOnceALevel) {
  const std::int64_t before = run.user.getCoins();
  // A second win with three stars pays nothing, yet a later one with two stars pays 70 again: 70 +
  // 70 + 0 + 70 = 210.
  for (const auto& [life, coins] : {std::pair{50., 70}, {90, 70}, {90, 0}, {50, 70}}) {
    EXPECT_EQ(win(1, life).coins, coins);
  }
  EXPECT_EQ(run.user.getCoins() - before, 210);
  EXPECT_EQ(*run.user.findLevel(1), (LevelRecord{.star = 3, .time = 4, .total = 4, .state = true}));
}

TEST_F(VictoryTest, DropsAndDailyCountsAreSaved) {
  const auto itemsIn = [](const Depot& depot) {
    return depot.equipment.size() + depot.resource.size() + depot.material.size();
  };
  std::size_t items = itemsIn(run.user.user_data.depot);
  // Drops are random, so the expected number is summed from what the wins return.
  for (const int level : {3, 8, 15, 4, 11, 51}) items += win(level, 100).drops.size();

  const test::ProfileRun later(files);
  EXPECT_EQ(itemsIn(later.user.user_data.depot), items);
  const TaskProgress& tasks = later.user.getTask();
  EXPECT_THAT((std::array{tasks.task51.num, tasks.task52.num, tasks.task53.num}), ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace zenith::rules
