/*
 * Checks the level map: which nodes are lit, where the map opens, how a locked level answers, how
 * an unlock plays, and how taps differ from drags. openMap() replaces the records and enters the
 * map anew, so a pending unlock has to be set before it. Looks are judged by the names of the
 * frames on show and scrolling by the positions of the nodes, because the map has no other state
 * that the tests read.
 */
#include "app/layers/home/HomeFixture.h"
#include "app/rules/MapProgress.h"
#include "engine/ui/Image.h"

namespace zenith {
namespace {

class MapLayerTest : public HomeFixture {
 protected:
  const std::string& lookOf(int level) { return get<ui::Image>(nodeOf(level)).frame()->name; }
  // A boss level has a lit picture of its own, so the expected frame depends on the level's kind.
  bool isLit(int level) {
    return lookOf(level) == (info(level).bossTexture ? "jihuohong.png" : "jihuolan.png");
  }
  Vec2 placeOf(int level) { return get(nodeOf(level)).worldPosition(); }
  // Only nodes on show are visited, and sprites without a frame are passed over before the name is
  // read.
  int countSprites(std::string_view frame) {
    int count = 0;
    scene().forEachShown([&](Node& node) {
      const auto* sprite = dynamic_cast<Sprite*>(&node);
      count += sprite && sprite->frame() && sprite->frame()->name == frame ? 1 : 0;
    });
    return count;
  }
  int countMarkers() { return countSprites("dangqiantishi.png"); }
};

TEST_F(MapLayerTest, ANewPlayerCanChooseOnlyTheFirstLevel) {
  tap("btn_start");
  EXPECT_EQ(text("BitmapLabel_7"), "0");
  EXPECT_TRUE(isLit(1));
  EXPECT_FALSE(isLit(2));
  EXPECT_EQ(countMarkers(), 1);
  tapAndSettle("level_2");
  EXPECT_FALSE(isBriefingOpen());
  tapAndSettle("level_1");
  EXPECT_EQ(text("Label_5"), info(1).name);
}

TEST_F(MapLayerTest, TheMapOpensOnTheCurrentLevelOrAtItsFootWhenAllAreCleared) {
  openMap(16);
  // 16 levels with 3 stars each make 48. The current level, 17, sits at 480, half the screen's
  // height of 960.
  EXPECT_EQ(text("BitmapLabel_7"), "48");
  EXPECT_EQ(placeOf(17).y, 480);
  EXPECT_TRUE(isLit(16) && isLit(17));
  EXPECT_FALSE(isLit(18));
  tapAndSettle("level_16");
  EXPECT_EQ(text("Label_5"), info(16).name);
  tapAndSettle("Panel_2/Button_1");

  // With every level cleared there is nothing left to unlock, so the flag must still be set after
  // five seconds.
  profile().setIsFirstPass(true);
  openMap(dataLevel::getLevelCnt());
  wait(5);
  EXPECT_EQ(placeOf(1), rules::nodePosition(1));
  EXPECT_EQ(countMarkers(), 0);
  EXPECT_TRUE(profile().getIsFirstPass());
}

TEST_F(MapLayerTest, ALockedLevelNamesItsConditionWithOrWithoutAnUnlockPending) {
  // Each earlier level gets one star below, so the player holds one star fewer than the level's
  // number. A condition at or above that number is therefore unmet: before level 20 there are 19
  // stars against at least 20.
  const int level = firstLevelThat([](const LevelInfo& each) { return each.condition >= each.id; });
  for (const bool isFirstPass : {false, true}) {
    profile().setIsFirstPass(isFirstPass);
    openMap(level - 1, 1);
    // Long enough for an unlock to play, so an unchanged flag means that none was started.
    wait(5);
    EXPECT_EQ(countSprites("jiesuoguankasuo.png"), 1);
    tapAndSettle(nodeOf(level));
    EXPECT_TRUE(shows(std::string(GAME_MSG_TEXT.TEXT_7) + std::to_string(info(level).condition)));
    EXPECT_FALSE(isBriefingOpen());
    EXPECT_EQ(profile().getIsFirstPass(), isFirstPass);
    tapAndSettle("xingxingshubuzu/Button_1");
  }
}

TEST_F(MapLayerTest, TheUnlockPlaysUntilItHasBeenSeenAndThenOpensTheLevel) {
  profile().setIsFirstPass(true);
  openMap(16);
  // Leaves the map just before the burst, which 57 steps reach below. An unlock cut off here must
  // stay pending for the next visit.
  step(56);
  tap("guanqia/Button_1");
  wait(2);
  EXPECT_TRUE(profile().getIsFirstPass());

  // The burst starts with the 14th of the road's 15 dots.
  tap("btn_start");
  step(57);
  EXPECT_FALSE(profile().getIsFirstPass());
  // The flag is already cleared, but the node stays dark and closed until the burst has ended.
  tap("level_17");
  EXPECT_FALSE(isLit(17) || isBriefingOpen());
  wait(0.5);
  EXPECT_TRUE(isLit(17));
  EXPECT_EQ(timesHeard(GAME_SOUND.LEVEL_UNLOCK_EFFECT), 1);

  const Vec2 node = placeOf(17);
  // Holding the finger is enough to open the briefing. The same finger then moves and lifts, and
  // the map beneath must not scroll with it.
  stage().touchDown({.position = node});
  wait(kPopupSeconds);
  EXPECT_TRUE(isBriefingOpen());
  stage().touchMove({.position = node - Vec2{0, 100}});
  stage().touchUp({.position = node - Vec2{0, 100}});
  EXPECT_EQ(placeOf(17), node);

  tapAndSettle("Panel_2/Button_1");
  tap(node + Vec2{50, 0});
  wait(kPopupSeconds);
  EXPECT_TRUE(isBriefingOpen()) << "the node's rim is deaf";
}

TEST_F(MapLayerTest, ATapOnANodeBecomesADragBeyondTenPoints) {
  openMap(2);
  const Vec2 node = placeOf(2);
  const auto clicks = timesHeard(GAME_SOUND.TOUCH_EFFECT);
  // At 11 points the map moves by the full 11, with nothing lost to the threshold, and the touch
  // still sounds once. Exactly 10 points, below, is still a tap.
  drag(node, node - Vec2{0, 11}, 1);
  wait(kPopupSeconds);
  EXPECT_FALSE(isBriefingOpen());
  EXPECT_EQ(placeOf(2), node - (Vec2{0, 11}));
  EXPECT_EQ(timesHeard(GAME_SOUND.TOUCH_EFFECT), clicks + 1);

  drag(node, node - Vec2{0, 10}, 1);
  wait(kPopupSeconds);
  EXPECT_TRUE(isBriefingOpen());
}

TEST_F(MapLayerTest, ATapOnTwoOverlappingNodesOpensOneBriefing) {
  openMap(23);
  // The midpoint lies on both nodes, so a second briefing would remain after the first is closed.
  tap((placeOf(19) + placeOf(23)) / 2);
  wait(kPopupSeconds);
  tapAndSettle("Panel_2/Button_1");
  EXPECT_FALSE(isBriefingOpen());
}

TEST_F(MapLayerTest, FlingsReachTheTopWhereSpaceStillFillsTheScreen) {
  openMap(0);
  for (int i = 0; i < 3; ++i) {
    drag({20, 600}, {20, 200}, 0.1);
    // Gives each fling time to run out before the next one begins.
    wait(6);
  }
  EXPECT_EQ(placeOf(dataLevel::getLevelCnt()).y, 576);
  // Stays 0 if no matching sprite is on show, so a missing sky fails the check just as a short one
  // does.
  float skyTop = 0;
  scene().forEachShown([&](Node& node) {
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    if (sprite && sprite->frame()->name.ends_with("worldMap")) skyTop = sprite->worldBounds().top();
  });
  EXPECT_GE(skyTop, 960);
}

TEST_F(MapLayerTest, OnlyThePartInSightIsDrawn) {
  openMap(60);
  engine::DrawList list;
  stage().draw(list);
  EXPECT_LT(list.quads().size(), 600) << "the roads alone have some 2000 dots";
}

TEST_F(MapLayerTest, TheBackKeyLeadsHomeEvenFromABriefing) {
  openBriefing(1);
  back();
  waitFor("btn_start");
  EXPECT_FALSE(isBriefingOpen());
}

}  // namespace
}  // namespace zenith
