// The two ends of the difficulty curve, and the career's bookkeeping. The whole campaign is `campaign`'s to
// play.
#include <gtest/gtest.h>

#include "campaign/Replay.h"

namespace zenith::campaign {
namespace {

TEST(Difficulty, ABeginnerWinsTheFirstLevelWithLifeToSpare) {
  // Several seeds, so that the result does not hang on one lucky battle; the seed is printed when
  // one fails.
  for (const std::uint32_t seed : {1, 2, 3}) {
    const Battle battle = replay(deviceFor(seed), 1, pilot::kBeginner);
    EXPECT_GE(battle.stars(), 2) << seed;
  }
}

TEST(Difficulty, FirstRunEquipmentDoesNotClearLevel30) {
  for (const std::uint32_t seed : {1, 2, 3}) {
    EXPECT_EQ(replay(deviceFor(seed), 30, pilot::kPractised).report.outcome, Outcome::Lost) << seed;
  }
}

// The doubles are compared exactly, so anything the seed does not govern would show as a
// difference. For two seeds it is enough that either the time or the coins differ.
TEST(Career, TheSeedAloneDecidesIt) {
  const auto firstBattle = [](std::uint32_t seed) {
    Career career(deviceFor(seed));
    const double seconds = career.playBattle().report.seconds;
    return std::tuple(seconds, career.game().profile().getCoins());
  };
  EXPECT_EQ(firstBattle(1), firstBattle(1));
  EXPECT_NE(firstBattle(1), firstBattle(2));
}

TEST(Career, WaitsForStaminaAndGrowsOnWhatItWins) {
  Career career(deviceFor(1));
  Game& game = career.game();
  // Takes away as much as the maximum, so the first battle has to wait for stamina.
  game.profile().increaseEnergy(-kMaxEnergy);
  const std::int64_t start = game.device.clock.unixSeconds();

  const Battle first = career.playBattle();
  // At least 1800 seconds must pass on the device's clock, which is not real time.
  EXPECT_GE(game.device.clock.unixSeconds() - start, 6 * 5 * 60);
  EXPECT_GE(game.profile().getEnergy(), 0);
  // The second battle's power is higher, so what the first one won must have been put to use in
  // between.
  EXPECT_GT(career.playBattle().power, first.power);
  EXPECT_EQ(career.cleared(), 2);
}

TEST(Career, CountsLostBattlesAsGrind) {
  Career career(deviceFor(1), pilot::kMotionless);
  int wins = 0;
  while (career.worstGrind() < 2) wins += career.playBattle().isFirstWin ? 1 : 0;
  EXPECT_EQ(career.cleared(), wins);
  // Only first wins clear a level, so the battles behind a grind of 2 come on top of them.
  EXPECT_GE(career.battles(), wins + 2);
}

}  // namespace
}  // namespace zenith::campaign
