/*
 * Plays the draw page through its timed reveal: a free first draw, a paid one, closing early and
 * the tutorial's guided draw. The result is settled and stored at the press, and the reveal only
 * shows it, so a restart or a close halfway must not change what the player owns. The waits add up
 * from the press, which makes each test depend on the reveal's exact timing.
 */
#include "app/layers/store/LotteryLayer.h"

#include "app/tables/dataProp.h"
#include "support/MenuTest.h"

namespace zenith {
namespace {

constexpr std::string_view kDrawButton = "Panel_4/Button_1";

class LotteryLayerTest : public MenuTest {
 protected:
  LotteryLayerTest() : MenuTest({.height = 1138}) {}

  bool isOnPage() { return findNode<LotteryLayer>() != nullptr; }
};

TEST_F(LotteryLayerTest, TheFirstDrawIsFreeAndThePageIsReadyAgainAfterItsReveal) {
  setDiamonds(0);
  app().enterLotteryScene();
  EXPECT_TRUE(has("free_note"));
  tap(kDrawButton);
  EXPECT_FALSE(has(kDrawButton));
  EXPECT_EQ(timesHeard(GAME_SOUND.OPEN_TRANSFORM_EFFECT), 1);

  // The prize is still hidden at 2.4 seconds and at full size by 3.5. The page comes back between
  // 7.4 and 7.5.
  wait(2.4);
  EXPECT_EQ(get("prize").scale().x, 0);
  wait(1.1);
  EXPECT_EQ(get("prize").scale().x, 1);
  EXPECT_EQ(text("prize/name"), dataProp::getPlayerEquip(4)->name);
  EXPECT_EQ(get("prize/name").color(), (Color{0, 88, 172}));
  EXPECT_FALSE(has("Image_8") || has("Image_8_0"));

  wait(3.9);
  EXPECT_FALSE(has(kDrawButton));
  wait(0.1);
  EXPECT_TRUE(has(kDrawButton));
  EXPECT_FALSE(has("free_note"));

  restart();
  EXPECT_FALSE(rules::isDrawFree(store()));
  ASSERT_EQ(profile().getDepotEquiment().size(), 1);
  EXPECT_EQ(profile().getDepotEquiment().front()->id, 4);
}

TEST_F(LotteryLayerTest, APaidDrawNeedsItsFullPriceAndIsKeptWhenTheGameEndsDuringTheReveal) {
  // Uses up the free draw in advance, so that the price applies to the first press.
  store().setBool(GAME_KEY.FIRST_LOTTERY, false);
  setDiamonds(rules::kDrawPrice - 1);
  app().enterLotteryScene();
  tapAndSettle(kDrawButton);
  EXPECT_TRUE(shows(GAME_TEXT.LJTS));
  EXPECT_EQ(profile().getDiamond(), rules::kDrawPrice - 1);
  tap("Button_10");

  setDiamonds(rules::kDrawPrice);
  tap(kDrawButton);
  EXPECT_EQ(text("label_diamonds"), "0");
  // Far enough for the name to be readable, but well before the page is ready again at 7.5
  // seconds.
  wait(3);
  const std::string shown = text("prize/name");

  restart();
  EXPECT_EQ(profile().getDiamond(), 0);
  EXPECT_EQ(profile().getTask().task45, 1);
  ASSERT_EQ(profile().getDepotEquiment().size(), 1);
  EXPECT_EQ(dataProp::getPlayerEquip(profile().getDepotEquiment().front()->id)->name, shown);
}

TEST_F(LotteryLayerTest, ClosingDuringTheRevealDoesNotBringThePageBack) {
  app().enterLotteryScene();
  tap(kDrawButton);
  wait(3);
  tap("Button_11");
  // Waits a whole reveal after closing, so that anything due at its end has had its turn.
  wait(TreasureGate::kRevealSeconds);
  EXPECT_FALSE(isOnPage());
}

TEST_F(LotteryLayerTest, TheTutorialAllowsOnlyTheDrawAndItsTextOutlastsThePage) {
  using tutorial::Step;
  setStep(Step::TreasureHunt);
  app().enterLotteryScene();
  ASSERT_TRUE(findNode<GuideLayer>());
  // Kept as a copy, because the guide layer is gone by the time the last tap needs this place.
  const Rect target = findNode<GuideLayer>()->target();
  EXPECT_EQ(target, get(kDrawButton).worldBounds());
  // This close button must be blocked: had it closed the page, the next tap could not draw and
  // move the tutorial on to Equip.
  tap("Button_11");
  tap(target.centre());
  EXPECT_EQ(tutorialStep(), Step::Equip);

  wait(5.9);
  // Still blocked during the reveal, since the draw button is back on the page two seconds later.
  // The text itself appears 6 seconds after the press.
  tap("Button_11");
  EXPECT_FALSE(shows(GAME_GUIDE_TEXT.TEXT_8));
  wait(0.1);
  EXPECT_TRUE(shows(GAME_GUIDE_TEXT.TEXT_8));
  EXPECT_FALSE(findNode<GuideLayer>());

  wait(2);
  EXPECT_TRUE(has(kDrawButton));
  // With the text up, a tap on the draw button's place leaves the page instead of drawing again.
  tap(target.centre());
  EXPECT_FALSE(isOnPage());
  EXPECT_FALSE(shows(GAME_GUIDE_TEXT.TEXT_8));
}

}  // namespace
}  // namespace zenith
