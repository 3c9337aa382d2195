/*
 * Drives the fighter showcase with simulated taps and drags, then checks the labels on screen and
 * the player's profile. The tests enter the showcase at its first or last fighter, because that
 * choice decides whether a tap sells, leads to the map or runs off an end. After a turn, settle()
 * must pass before the new page is read; leaving it out is how a tap in mid-turn is tested.
 */
#include "app/layers/hangar/PlaneShowLayer.h"

#include <fmt/core.h>

#include "HangarTest.h"
#include "app/layers/home/MapLayer.h"

namespace zenith {
namespace {

using enum MyApp::ShowcaseStart;

class PlaneShowLayerTest : public HangarTest {
 protected:
  void swipe(float distance) { drag({420, 450}, {420 + distance, 450}, 0.5); }
  void settle() { wait(1); }
};

TEST_F(PlaneShowLayerTest, SellsAFighterWhenTheDiamondsJustSuffice) {
  const EquipSetting fighter = settingOf(37);
  app().enterPlaneShowScene(LastFighter);
  EXPECT_EQ(text("BitmapLabel_118"), std::to_string(fighter.pay));

  setDiamonds(fighter.pay - 1);
  tapAndSettle("Button_1");
  EXPECT_TRUE(shows(fmt::format("Need {} diamonds", fighter.pay)));
  tapAndSettle("Button_1");
  EXPECT_EQ(profile().getPropCount(), 0);

  setDiamonds(fighter.pay);
  tap("Button_1");
  EXPECT_TRUE(shows("Buy Success"));
  EXPECT_EQ(text("label_diamonds"), "0");
  ASSERT_EQ(profile().getPropCount(), 1);
  EXPECT_EQ(profile().getDepotEquiment().front()->id, 37);
  expectSaved();
}

TEST_F(PlaneShowLayerTest, TheFirstFighterLeadsToTheMap) {
  app().enterPlaneShowScene(FirstFighter);
  EXPECT_EQ(text("BitmapLabel_118"), "Levels drop");
  EXPECT_EQ(text("Label_27_1_0"), "NONE");
  EXPECT_FALSE(has("Image_119") || has("Label_18_2"));
  tap("Button_1");
  EXPECT_TRUE(findNode<MapLayer>());
}

TEST_F(PlaneShowLayerTest, TurnsThroughTheFightersAndGoesHomePastEitherEnd) {
  app().enterPlaneShowScene(FirstFighter);
  // Three taps visit 4, 9 and 37, so the fourth tap below starts from the last fighter and must
  // leave for the home page.
  for (const int id : {4, 9, 37}) {
    tap("Button_4");
    settle();
    EXPECT_EQ(text("Label_106"), settingOf(id).name);
  }
  tap("Button_4");
  EXPECT_TRUE(isHome());

  app().enterPlaneShowScene(FirstFighter);
  swipe(200);
  settle();
  EXPECT_TRUE(isHome());
}

TEST_F(PlaneShowLayerTest, BuysNothingWhileThePageTurns) {
  setDiamonds(1'000'000);
  // A negative distance drags on past the last fighter and a positive one back to the one before.
  // The tap follows without settle(), so it lands while the page is still moving.
  for (const float distance : {-300.f, 200.f}) {
    app().enterPlaneShowScene(LastFighter);
    swipe(distance);
    tap("Button_1");
    EXPECT_EQ(profile().getPropCount(), 0) << distance;
  }
}

TEST_F(PlaneShowLayerTest, OnlyANewPageRestartsTheDemo) {
  app().enterPlaneShowScene(LastFighter);
  // The reference is held across the page turns below, so the demo's fighter must outlive them.
  const Fighter& last = findNode<FiringDemo>()->fighter();
  wait(2.6);
  EXPECT_EQ(last.getLevel(), 2);
  // Twenty points are too few to turn the page, so the level reached after 2.6 seconds must stand.
  swipe(20);
  settle();
  EXPECT_EQ(last.getLevel(), 2);

  for (const char* button : {"Button_3", "Button_4"}) {
    tap(button);
    settle();
  }
  EXPECT_EQ(last.getLevel(), 1);
}

TEST_F(PlaneShowLayerTest, ClosesSilentlyAtTheFirstTouch) {
  app().enterPlaneShowScene(FirstFighter);
  device.audio.effects.clear();
  // Only a press is sent, with no release, so the page has to close on the touch itself.
  stage().touchDown({.position = get("close").worldPosition()});
  EXPECT_TRUE(isHome());
  EXPECT_EQ(timesHeard(GAME_SOUND.TOUCH_EFFECT), 0);
}

}  // namespace
}  // namespace zenith
