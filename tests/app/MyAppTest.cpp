/*
 * Runs the whole app against a fake device and checks its way between splash, home, battle results
 * and the adverts. The tests drive it by touches or by calls on app(), let simulated time pass
 * with wait() and step(), then read the stage, the profile or what the device recorded. The
 * device's lists keep growing, so a test that checks one stretch clears them first.
 */
#include "support/GameTest.h"

namespace zenith {
namespace {

using testing::ElementsAre;

class MyAppTest : public GameTest {};

TEST_F(MyAppTest, SplashTakesATouchOnlyWhenItsSheetsAreIn) {
  wait(0.5);
  tap(Vec2{320, 480});
  EXPECT_FALSE(stage().isChangingScene());

  enterHome();
  EXPECT_EQ(text("label_vits"), "100/100");
  EXPECT_THAT(device.audio.tracks, ElementsAre(GAME_SOUND.MENU_BG));
}

TEST_F(MyAppTest, LowMemoryLeadsFromHomeToTheSplashAndBack) {
  enterHome();
  app().OnMemoryWarning();
  step();
  app().enterLoadingScene(1, 0);  // What the fading scene still asks for comes too late.
  enterHome();
  EXPECT_EQ(text("label_coins"), "5000");
}

TEST_F(MyAppTest, AReturnFromABattleShowsTheLoadingAndOnlyAResultAsksForAnAdvert) {
  struct Case {
    Homecoming homecoming;
    std::string_view page;
    bool isLoading;
    std::ptrdiff_t adverts;
  };
  skipTutorial();
  enterHome();
  profile().insertLevel(1, {});
  for (const auto& [homecoming, page, isLoading, adverts] : std::vector<Case>{
           {BattleResult{.hp = 80, .num = 3, .id = 1}, "chenggo", true, 1},
           {BattleResult{}, "shibai", true, 1},
           {BattleAbandoned{}, "zhuye", true, 0},
           {std::monostate{}, "zhuye", false, 0},
       }) {
    SCOPED_TRACE(page);
    // The count below must cover this case alone, since each pass adds to the same log.
    device.log.lines.clear();
    app().enterIndexScene(homecoming);
    // The loading animation belongs to the new scene, so the change has to be complete before the
    // tag is looked up.
    waitUntil([this] { return !stage().isChangingScene(); });
    EXPECT_EQ(scene().childByTag(10001) != nullptr, isLoading);  // The loading animation.
    waitFor("bar_top");
    EXPECT_TRUE(has(page));
    EXPECT_EQ(std::count(device.log.lines.begin(), device.log.lines.end(), "showAD0"), adverts);
  }
}

TEST_F(MyAppTest, ClosingSavesWhatWasOnlyInMemory) {
  // Nothing here flushes the store, so the 7 survives only if closing writes it. The default of 0
  // below would betray a lost value.
  store().setInteger("Unflushed", 7);
  profile().increaseBoomNum(-1);
  profile().saveAll();
  restart();
  EXPECT_EQ(store().getInteger("Unflushed", 0), 7);
  EXPECT_EQ(profile().getBoomNum(), 2);
}

TEST_F(MyAppTest, AMissingFrameIsReportedAndGivesAnEmptySprite) {
  const auto sprite = app().display.newSprite("#none.png", {3, 4});
  EXPECT_FALSE(sprite->frame());
  EXPECT_THAT(std::exchange(device.log.faults, {}),
              ElementsAre("display.newSpriteFrame() - invalid frameName none.png",
                          "display.newSprite() - create sprite failure, filename #none.png"));
}

TEST_F(MyAppTest, AdvertsGoToEachDevicesOwnHostAboutHalfTheTime) {
  using engine::DeviceKind;
  enterHome();
  for (const auto& [kind, call] : {std::pair{DeviceKind::Android, "AppActivity.showAD(2)"},
                                   {DeviceKind::IPhone, "AppController.ShowAd()"},
                                   {DeviceKind::IPad, "AppController.ShowAd()"}}) {
    device.host.kind = kind;
    device.host.calls.clear();
    for (int i = 0; i < 1000; ++i) app().ShowAd();
    // Anything from 455 to 555 calls out of 1000 passes.
    EXPECT_NEAR(static_cast<double>(device.host.calls.size()), 505, 50);
    EXPECT_THAT(device.host.calls, testing::Each(call));
  }

  // At 100 the single call below no longer hangs on chance. The device is still the iPad of the
  // last pass, hence the name in the message.
  app().GGpercent = 100;
  device.host.callsSucceed = false;
  app().ShowAd();
  EXPECT_EQ(device.log.lines.back(), "AppController.ShowAd() err");

  // The percentage is still 100, so an empty list is owed to the kind of device and not to luck.
  device.host.kind = DeviceKind::Mac;
  device.host.calls.clear();
  app().ShowAd();
  app().NativeLog("unheard");
  EXPECT_THAT(device.host.calls, testing::IsEmpty());
}

}  // namespace
}  // namespace zenith
