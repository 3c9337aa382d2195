/*
 * Checks the bar at the top of the menus: stamina credited from the clock, the day's counters, the
 * refill, shortened amounts and the sound switch. The time-based tests go through rebuildAt(),
 * because the bar settles elapsed time when it is built: one build fixes the starting moment and
 * the next measures from it. Checks made after restart() prove that a value was saved and not just
 * held in memory.
 */
#include "app/layers/shell/TopLayer.h"

#include "support/GameTest.h"

namespace zenith {
namespace {

class TopLayerTest : public GameTest {
 protected:
  TopLayerTest() { skipTutorial(); }

  void rebuildAt(const engine::DateTime& time) {
    device.clock.set(time);
    app().enterIndexScene();
    waitFor("bar_top");
  }
};

// Seconds are dropped before the times are subtracted. 10:00:50 to 10:05:00 is only 250 seconds,
// yet it counts as five minutes and pays one point; 10:00:00 to 10:04:50 counts as four and pays
// none. The total stops at 100, and a negative gap takes nothing away.
TEST_F(TopLayerTest, CreditsAPointForEveryFiveWholeMinutesSinceTheLastBar) {
  struct Case {
    engine::DateTime from;
    engine::DateTime to;
    std::string shown;
  };
  enterHome();
  for (const auto& [from, to, shown] : std::vector<Case>{
           {{2026, 1, 20, 10, 0, 0}, {2026, 1, 20, 10, 4, 50}, "10/100"},
           {{2026, 1, 20, 10, 0, 50}, {2026, 1, 20, 10, 5, 0}, "11/100"},
           {{2026, 1, 20, 23, 50, 0}, {2026, 1, 21, 0, 10, 0}, "14/100"},
           {{2026, 1, 31, 23, 50, 0}, {2026, 2, 1, 0, 10, 0}, "14/100"},
           {{2026, 12, 31, 23, 50, 0}, {2027, 1, 1, 0, 10, 0}, "14/100"},
           {{2027, 1, 2, 0, 0, 0}, {2027, 1, 9, 0, 0, 0}, "100/100"},
           {{2027, 1, 9, 0, 0, 0}, {2027, 1, 2, 0, 0, 0}, "10/100"},  // The clock was set back.
       }) {
    rebuildAt(from);
    // Has to follow the first build, which may itself credit points for the gap since the previous
    // case.
    setStamina(10);
    rebuildAt(to);
    EXPECT_EQ(text("label_vits"), shown) << from.day << " to " << to.day;
  }
}

TEST_F(TopLayerTest, ResetsTheDaysCountersOnTheFirstBarOfALaterDay) {
  enterHome();
  profile().insertLevel(1, {.star = 2, .time = 3});
  profile().setTask(
      {.task1 = 2, .task41 = kTaskClaimed, .task45 = 1, .task53_n = 1, .task53_i1 = true, .task53_i3 = true});
  const TaskProgress today = profile().getTask();
  rebuildAt({2026, 1, 15, 23, 59, 0});
  rebuildAt({2026, 1, 14, 12, 0, 0});
  EXPECT_EQ(profile().getTask(), today);

  // One minute after 23:59 is enough, because the date decides and not the hours passed. Stars,
  // task1 and the third flag of task53 outlive the day.
  rebuildAt({2026, 1, 16, 0, 0, 0});
  restart();
  EXPECT_EQ(profile().getTask(), (TaskProgress{.task1 = 2, .task53 = {.isFinish3 = true}}));
  EXPECT_EQ(*profile().findLevel(1), (LevelRecord{.star = 2}));
}

TEST_F(TopLayerTest, TheRefillIsOfferedOnlyWhenNeededAndAffordable) {
  enterHome();
  tapAndSettle("btn_addvits");
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_19));
  tapAndSettle("xingxingshubuzu/Button_1");

  setStamina(-5);
  setDiamonds(19);
  tapAndSettle("btn_addvits");
  EXPECT_TRUE(shows("Need 20 diamonds"));
  tap("Button_10");

  setDiamonds(20);
  tapAndSettle("btn_addvits");
  tap("Button_3");
  // The refill sets the maximum: adding 100 to -5 would show 95.
  EXPECT_EQ(text("label_vits"), "100/100");
  EXPECT_EQ(text("label_diamonds"), "0");
  wait(1.95);
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_32));
  wait(0.05);
  EXPECT_FALSE(shows(GAME_MSG_TEXT.TEXT_32));
}

TEST_F(TopLayerTest, MillionsAreShortened) {
  setDiamonds(999'999);
  // The remainder is cut off, not rounded, or this would read 5001M. The amount also exceeds 32
  // bits.
  setCoins(5'000'999'999);
  enterHome();
  EXPECT_EQ(text("label_diamonds"), "999999");
  EXPECT_EQ(text("label_coins"), "5000M");
  setDiamonds(1'000'000);
  stage().send(kRefreshDiamondEvent);
  EXPECT_EQ(text("label_diamonds"), "1M");
}

TEST_F(TopLayerTest, TheSoundSwitchLastsAcrossARestart) {
  const auto icon = [this] { return get<ui::Image>("show_img").frame()->name; };
  enterHome();
  tap("btn_setting");
  device.audio.tracks.clear();
  device.audio.effects.clear();

  restart();
  enterHome();
  EXPECT_EQ(icon(), "shengyintubiaohong.png");
  EXPECT_EQ(device.audio.musicVolume, 0);
  EXPECT_THAT(device.audio.tracks, testing::IsEmpty());

  // Starting from off, three presses go on, off, on, so the switch ends on.
  for (int press = 0; press < 3; ++press) tap("btn_setting");
  EXPECT_EQ(icon(), "shengyintubiaolan.png");
  EXPECT_EQ(device.audio.effectsVolume, 1);
  EXPECT_THAT(device.audio.tracks, testing::ElementsAre(GAME_SOUND.MENU_BG));
  EXPECT_EQ(timesHeard(GAME_SOUND.TOUCH_EFFECT), 1);  // Only the press that switched it off.
}

}  // namespace
}  // namespace zenith
