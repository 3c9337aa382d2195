/*
 * Checks the page where depot items are fed to a piece to raise its level. Ticking items changes a
 * preview, and then either coins pay for the ticked items or diamonds alone lift the piece to its
 * top. The profile changes at once, while the label and bar count up to the new level afterwards,
 * so the tests check the two separately. Expected values come from the same rules and tables the
 * game uses. The last tests follow the tutorial through the page.
 */
#include "app/layers/hangar/ConsolidateLayer.h"

#include <fmt/core.h>

#include "HangarTest.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "app/layers/home/MapLayer.h"
#include "engine/ui/CheckBox.h"

namespace zenith {
namespace {

using tutorial::Step;

constexpr ItemId kSmallResource = 16;
constexpr ItemId kLargeResource = 24;

class ConsolidateLayerTest : public HangarTest {
 protected:
  void open(Slot slot = Slot::Body) { app().enterConsolidateScene(slot); }
  void toggle(const std::string& uuid) { tap(uuid + "/CheckBox"); }
  bool isTicked(const std::string& uuid) { return get<ui::CheckBox>(uuid + "/CheckBox").isTicked(); }
  std::string levelOfBody(int level) { return levelText(level, settingOf(body().id).maxLevel); }
  float barPercent() { return get<ui::ProgressBar>("ProgressBar_63").percent(); }

  // Starts from the body's present progress, so when it is called matters: before a feed it
  // predicts that feed, and after one it predicts the next.
  rules::ConsolidatePreview previewOf(int experience) {
    return rules::LevelBand(body()).calculateConsolidate(rules::progressOf(body()), experience);
  }
  static int valueOf(ItemId resource) { return dataProp::getProp(resource)->experience; }
};

TEST_F(ConsolidateLayerTest, FeedsTheTickedItemsWhenTheCoinsJustSuffice) {
  const std::string resource = profile().addResource(kLargeResource).uuid;
  const std::string piece = profile().addEquipment(10).uuid;
  const std::string kept = profile().addResource(kSmallResource).uuid;
  // Worked out before anything is fed, and used for the preview, the price and the final progress
  // alike.
  const auto expected = previewOf(valueOf(kLargeResource) + settingOf(10).experience);
  open();
  toggle(resource);
  toggle(piece);
  EXPECT_EQ(text("Label_55_0"), levelOfBody(expected.progress.level));
  EXPECT_EQ(text("Label_55"), wholeText(expected.coins));

  // One coin short. The refusal must leave the whole of the user's data as it was, not just the
  // coins.
  setCoins(expected.coinsDue() - 1);
  const UserData before = profile().user_data;
  tapAndSettle("Button_2");
  EXPECT_TRUE(shows(fmt::format("Need {} coins", expected.coinsDue())));
  tapAndSettle("Button_10");
  EXPECT_EQ(profile().user_data, before);

  // The page displays coins but charges coinsDue(), so the purse is filled from the latter to end
  // at exactly 0.
  setCoins(expected.coinsDue());
  tap("Button_2");
  EXPECT_EQ(rules::progressOf(body()), expected.progress);
  EXPECT_EQ(text("label_coins"), "0");
  EXPECT_EQ(text("Label_55"), "0");
  // Of the three items added, the unticked one is left.
  EXPECT_EQ(profile().getPropCount(), 1);
  EXPECT_FALSE(has(resource) || has(piece));
  EXPECT_FALSE(isTicked(kept));
  EXPECT_EQ(profile().getTask(), (TaskProgress{.task41 = 1, .task42 = 1}));
  EXPECT_EQ(timesHeard(GAME_SOUND.CONSOLIDATE_EFFECT), 1);
  expectSaved();
}

TEST_F(ConsolidateLayerTest, OneKeyTakesOnlyDiamondsAndLeavesNothingToPress) {
  const std::string resource = profile().addResource(kLargeResource).uuid;
  // The price belongs to the piece's setting and does not depend on what is ticked.
  const int price = settingOf(body().id).onekeyConsolidateDiamond;
  const std::int64_t coins = profile().getCoins();
  open();
  toggle(resource);

  setDiamonds(price - 1);
  tapAndSettle("Button_1");
  EXPECT_TRUE(shows(fmt::format("Need {} diamonds", price)));
  tapAndSettle("Button_1");
  EXPECT_EQ(body().level, 1);

  setDiamonds(price);
  tap("Button_1");
  EXPECT_EQ(rules::progressOf(body()), rules::LevelBand(body()).top());
  EXPECT_EQ(text("label_diamonds"), "0");
  EXPECT_EQ(profile().getCoins(), coins);
  // The ticked resource is still owned, although the page no longer lists it: at the top level
  // there is nothing left to feed.
  EXPECT_TRUE(depot().resource.contains(resource));
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_10));
  EXPECT_FALSE(has(resource));
  EXPECT_FALSE(get("Button_1").isLive() || get("Button_2").isLive());
  expectSaved();
}

TEST_F(ConsolidateLayerTest, TakingEveryTickBackFeedsNothing) {
  const std::string resource = profile().addResource(kLargeResource).uuid;
  open();
  toggle(resource);
  // The second toggle takes the tick back, so the preview returns to level 1 and the button has
  // nothing to feed.
  toggle(resource);
  EXPECT_EQ(text("Label_55_0"), levelOfBody(1));
  tap("Button_2");
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_8));
  EXPECT_EQ(profile().getPropCount(), 1);
}

TEST_F(ConsolidateLayerTest, TheTicksOutlastAVisitToTheCoinExchange) {
  const std::string resource = profile().addResource(kLargeResource).uuid;
  setCoins(0);
  open();
  toggle(resource);
  tapAndSettle("Button_2");
  tapAndSettle("xingzuanbuzu_0/Button_1");
  tap("offer1/Button_1");
  tap("chongzhi/Button_1");
  // Nothing is ticked again after the exchange. The feed can succeed only if the earlier tick was
  // kept.
  tap("Button_2");
  EXPECT_GT(body().level, 1);
  EXPECT_FALSE(has(resource));
}

TEST_F(ConsolidateLayerTest, TicksSurviveScrollingOutOfSight) {
  // Enough rows to push the first one out of the list's view.
  for (int i = 0; i < 60; ++i) profile().gift_addResource(kSmallResource);
  const std::string first = profile().getDepotResource().front()->uuid;
  open();
  toggle(first);
  drag({320, 150}, {320, 900}, 1);
  // If the row were still shown, the check below would prove nothing about ticks that scroll away.
  ASSERT_FALSE(has(first));
  wait(3);
  get<ui::ListView>("ScrollView_52").scrollToRow(0);
  EXPECT_TRUE(isTicked(first));
}

TEST_F(ConsolidateLayerTest, APickedDepotPieceGrowsAndIsNoFoodForItself) {
  const std::string resource = profile().addResource(kLargeResource).uuid;
  EquipRecord& stored = profile().addEquipment(29);
  open(Slot::Armor);
  EXPECT_EQ(text("Label_22_0"), GAME_TEXT.SM);
  // The stored piece is ticked as food first, to show that picking it as the target removes it
  // from the list. Picking clears the other tick as well, so the resource has to be ticked again.
  toggle(stored.uuid);
  toggle(resource);

  pick(stored);
  EXPECT_EQ(text("Label_21"), settingOf(29).name);
  EXPECT_EQ(text("Label_23"), wholeText(settingOf(29).initAttack));
  EXPECT_FALSE(has(stored.uuid));
  EXPECT_FALSE(isTicked(resource));

  setCoins(1'000'000);
  toggle(resource);
  tap("Button_2");
  // The picked piece has grown in the depot, while the one worn in the same slot stays at level 1.
  EXPECT_GT(stored.level, settingOf(29).minLevel);
  EXPECT_EQ(profile().getEquipped(Slot::Armor).level, 1);
}

TEST_F(ConsolidateLayerTest, TheBarCountsUpLevelByLevel) {
  const std::string resource = profile().addResource(kLargeResource).uuid;
  open();
  toggle(resource);
  tap("Button_2");
  // The feed has already raised the body here, and the label lags behind. Several levels are
  // needed for the count to be worth sampling.
  ASSERT_GT(body().level, 3);
  // Half a second is 30 steps, at which the label still shows level 1. From then on a level passes
  // every 20 steps, so the samples fall at 30, 50, 70 and so on.
  wait(0.5);
  for (int level = 1; level < body().level; ++level) {
    ASSERT_EQ(text("Label_55_0"), levelOfBody(level));
    step(20);
  }
  wait(1);
  EXPECT_EQ(text("Label_55_0"), levelOfBody(body().level));
  EXPECT_FLOAT_EQ(barPercent(), rules::LevelBand(body()).percent(rules::progressOf(body())));
}

TEST_F(ConsolidateLayerTest, ATouchEndsTheCountAndANewPreviewForestallsIt) {
  const std::string first = profile().addResource(kLargeResource).uuid;
  const std::string second = profile().addResource(kSmallResource).uuid;
  const std::string third = profile().addResource(kLargeResource).uuid;
  open();
  toggle(first);
  tap("Button_2");
  // 36 steps in, the count is still under way; a touch on a plain label must jump to the final
  // level.
  wait(0.6);
  tap("Label_21");
  EXPECT_EQ(text("Label_55_0"), levelOfBody(body().level));

  toggle(second);
  tap("Button_2");
  // Ticked while the second count is running. The wait that follows would let that count overwrite
  // the preview if it had not been stopped.
  toggle(third);
  wait(2);
  EXPECT_EQ(text("Label_55_0"), levelOfBody(previewOf(valueOf(kLargeResource)).progress.level));
}

TEST_F(ConsolidateLayerTest, TheTutorialLeadsFromAnyFirstCellToTheMap) {
  const std::string first = profile().addResource(kSmallResource).uuid;
  const std::string second = profile().addEquipment(10).uuid;
  setStep(Step::Consolidate);
  open();
  EXPECT_TRUE(pointsAt(first + "/CheckBox"));
  // While the arrow points at the first cell, any other cell must ignore its tap.
  toggle(second);
  EXPECT_FALSE(isTicked(second));

  toggle(first);
  EXPECT_TRUE(pointsAt("Button_2"));
  tap("Button_2");
  EXPECT_EQ(tutorialStep(), Step::Advance);
  // The step has already moved on, but the text follows 2 seconds after the feed. A tap on the
  // button at 1.9 seconds must not hurry it.
  wait(1.9);
  tap("Button_2");
  EXPECT_FALSE(shows(GAME_GUIDE_TEXT.TEXT_4));
  wait(0.1);
  EXPECT_TRUE(shows(GAME_GUIDE_TEXT.TEXT_4));

  tap(app().display.centre);
  EXPECT_TRUE(findNode<MapLayer>());
  // Gives anything left over from the old page time to appear on the map, where it must not.
  wait(2);
  EXPECT_FALSE(findNode<TextGuideLayer>());
}

TEST_F(ConsolidateLayerTest, TheTutorialMovesOnWhenNothingCanBeFed) {
  // The two passes cover two reasons for having nothing to feed: first an empty depot, then food
  // for a body already at its top. The order matters, because the second pass changes the profile
  // for good.
  for (const bool isAtTop : {false, true}) {
    if (isAtTop) {
      profile().addResource(kSmallResource);
      setDiamonds(1'000'000);
      rules::consolidate(profile(), body(), rules::Payment::OneKey);
    }
    setStep(Step::Consolidate);
    open();
    EXPECT_EQ(tutorialStep(), Step::Advance);
    EXPECT_FALSE(findNode<GuideLayer>());
  }
}

}  // namespace
}  // namespace zenith
