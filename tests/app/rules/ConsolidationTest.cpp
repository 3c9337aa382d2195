/*
 * Covers feeding a piece to raise its level: the preview of level and price, what counts as food,
 * and the refusal at the top. A band lists a bar length and a price for each level. The preview
 * walks through the bars from the current progress, charging each one for the share that is
 * filled. The profile tests then check that the same top is respected when food or diamonds are
 * really spent.
 */
#include "app/rules/Consolidation.h"

#include "app/tables/ProfileFixture.h"
#include "platform/headless/MemoryFiles.h"

namespace zenith::rules {
namespace {

LevelBand sixLevels() { return {1, {{100, 10}, {200, 30}, {300, 60}, {400, 80}, {500, 100}, {600, 120}}}; }

// A bar's price is charged in proportion. From {2, 50}, feeding 400 fills the last 150 of 200 at
// 30 coins, which is 22.5, then 250 of 300 at 60, which is 50: 72.5 in all, and 73 due as
// fractions round up. Reaching level 6 fills its bar at once, so that bar's own price is never
// charged here.
TEST(LevelBand, PreviewsTheLevelAndPriceOfAFeed) {
  const struct {
    Progress from;
    int fed;
    Progress to;
    double coins;
    int coinsDue;
    int remaining;
  } cases[] = {
      {{2, 50}, 0, {2, 50}, 0, 0, 1350},
      {{2, 50}, 120, {2, 170}, 18, 18, 1230},
      {{2, 50}, 150, {2, 200}, 22.5, 23, 1200},  // The current bar stays full...
      {{2, 200}, 1, {3, 1}, 0.2, 1, 1199},       // ...until the next feed carries it over.
      {{2, 50}, 400, {3, 250}, 72.5, 73, 950},
      {{2, 50}, 450, {4, 0}, 82.5, 83, 900},  // A higher bar turns over.
      {{2, 50}, 1000, {5, 150}, 192.5, 193, 350},
      {{2, 50}, 1349, {5, 499}, 262.3, 263, 1},
      {{2, 50}, 1350, {6, 600}, 262.5, 263, 0},
      {{2, 50}, 1400, {6, 600}, 262.5, 263, 0},  // The surplus is free.
      {{5, 100}, 400, {6, 600}, 80, 80, 0},      // Filling the last bar is reaching the top.
  };
  const LevelBand band = sixLevels();
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << "level " << each.from.level << " fed " << each.fed);
    const ConsolidatePreview preview = band.calculateConsolidate(each.from, each.fed);
    EXPECT_EQ(preview.progress, each.to);
    EXPECT_NEAR(preview.coins, each.coins, 1e-9);
    EXPECT_EQ(preview.coinsDue(), each.coinsDue);
    EXPECT_EQ(band.remainingToTop(preview.progress), each.remaining);
    EXPECT_EQ(band.isMaxLevel(preview.progress), each.remaining == 0);
  }
}

TEST(LevelBand, TheTopNeedsAFullBar) { EXPECT_FALSE(sixLevels().isMaxLevel({6, 599})); }

class ConsolidationTest : public testing::Test {
 protected:
  platform::MemoryFiles files;
  test::ProfileRun run{files};
  DataUser& profile = run.user;
};

// References to the first pieces are still read after more are added, so the test relies on
// addEquipment() leaving earlier records in place.
TEST_F(ConsolidationTest, FoodIsResourcesThenOtherPiecesAtTheirRowsValue) {
  profile.user_data.depot = {};
  const EquipRecord& target = profile.addEquipment(1);
  EquipRecord& fresh = profile.addEquipment(10);
  profile.addEquipment(10).level = 15;
  profile.addMaterial(4);
  profile.addResource(16);

  const std::vector<SpareItem> food = foodFor(profile, target);
  ASSERT_EQ(food.size(), 3u);
  EXPECT_EQ(food[0].id, 16);
  // The fresh piece comes after the one at level 15, yet both are worth the same: the level adds
  // nothing to a piece's value as food.
  EXPECT_EQ(food[2].uuid, fresh.uuid);
  EXPECT_EQ(food[1].experience(), food[2].experience());
}

TEST_F(ConsolidationTest, APieceAtItsTopIsRefusedEitherWay) {
  EquipRecord& body = profile.getEquipped(Slot::Body);
  profile.increaseDiamond(1e6);
  // One-key payment takes the piece straight to its top, which sets up the refusals below.
  ASSERT_EQ(consolidate(profile, body, Payment::OneKey), ConsolidateOutcome::Done);

  const UserData before = profile.user_data;
  for (const Payment payment : {Payment::Normal, Payment::OneKey}) {
    EXPECT_EQ(consolidate(profile, body, payment, foodFor(profile, body)), ConsolidateOutcome::AtTopLevel);
  }
  EXPECT_EQ(profile.user_data, before);
}

}  // namespace
}  // namespace zenith::rules
