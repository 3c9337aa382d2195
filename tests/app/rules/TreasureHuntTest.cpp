/*
 * Checks the prize draw in two ways: by going through the possible rolls one by one, and by paying
 * for real random draws until the diamonds are gone.
 */
#include "app/rules/TreasureHunt.h"

#include <gmock/gmock.h>

#include <map>

#include "app/tables/ProfileFixture.h"
#include "app/tables/dataProp.h"
#include "platform/headless/MemoryFiles.h"

namespace zenith::rules {
namespace {

using testing::ElementsAre;
using testing::Pair;

// With 100 rolls to a grade, a piece's number of wins must equal its probability times 100. Tenths
// 1 to 6 give quality 2, the next two quality 3, and the last two 4 and 5.
TEST(TreasureHuntTest, GradesComeInTenthsAndPiecesWithTheirExactShares) {
  std::vector<int> grades;
  for (int tenths = 1; tenths <= 10; ++tenths) {
    const int quality = prizeFor(tenths, 1).quality;
    grades.push_back(quality);

    std::map<int, int> wins;
    for (int hundredths = 1; hundredths <= 100; ++hundredths) {
      ++wins[prizeFor(tenths, hundredths).equipmentId];
    }
    const LotteryPrizes prizes = dataProp::getLottery();
    for (const LotteryPrize& prize : prizes.at(quality)) {
      EXPECT_NEAR(wins[prize.id], prize.probability * 100, 0.01) << "equipment " << prize.id;
    }
  }
  EXPECT_THAT(grades, ElementsAre(2, 2, 2, 2, 2, 2, 3, 3, 4, 5));
}

TEST(TreasureHuntTest, PaidDrawsReachEveryGradeAndStopWhenTheDiamondsRunOut) {
  constexpr int kPaidDraws = 200;
  platform::MemoryFiles files;
  test::ProfileRun run(files);
  engine::Random random;
  run.user.increaseDiamond(kPaidDraws * kDrawPrice - static_cast<double>(run.user.getDiamond()));
  // The first draw is free, so diamonds for 200 draws yield 201 prizes.
  EXPECT_EQ(drawTreasure(run.user, run.store, random), kFirstPrize);

  std::map<int, int> grades;
  while (const auto prize = drawTreasure(run.user, run.store, random)) ++grades[prize->quality];
  // Within half of the expected count either way: 120 allows 61 to 179.
  const auto about = [](int count) {
    return testing::AllOf(testing::Gt(count / 2), testing::Lt(count * 3 / 2));
  };
  EXPECT_THAT(grades,
              ElementsAre(Pair(2, about(120)), Pair(3, about(40)), Pair(4, about(20)), Pair(5, about(20))));
  EXPECT_EQ(run.user.user_data.depot.equipment.size(), 1 + kPaidDraws);
}

}  // namespace
}  // namespace zenith::rules
