// What holds for all the pages and overlays of the home scene alike.
#include "app/tables/dataProp.h"
#include "support/MenuTest.h"

namespace zenith {
namespace {

// The taps that lead to a screen from the home page, and a widget of that screen.
struct Route {
  // Tapped in this order, starting from the home page.
  std::vector<std::string_view> taps;
  std::string_view landmark;
};

// These screens are also expected to keep taps from the top bar; the ones in routesToPages are
// checked only for what they load.
std::vector<Route> routesToOverlays() {
  return {{{"btn_weapon"}, "slot_info"},
          {{"btn_weapon", "slot_info/Button_4"}, "equipment_list"},
          {{"btn_weapon", "slot_info/Button_2", "Image_8/Image_17"}, "equipment_list"},
          {{"btn_start", "level_1"}, "guanqiaxinxi"},
          {{"btn_start", "level_3"}, "bossguanqiaxinxi"},
          {{"btn_start", "level_1", "Panel_2/Button_2", "buchongxingdongli/Button_2"}, "depot"},
          {{"btn_shop"}, "shangcheng"},
          {{"btn_task"}, "renwu"},
          {{"btn_addcoins"}, "chongzhi"}};
}

std::vector<Route> routesToPages() {
  return {{{"btn_mission"}, "hangar"},
          {{"btn_weapon", "slot_info/Button_2", "Button_1"}, "top_level_tip"},
          {{"btn_weapon", "slot_info/Button_3", "Image_27"}, "item_info"},
          {{"btn_left"}, "showcase"},
          {{"btn_mode", "Panel_4/Button_1"}, "prize"}};
}

class MenusTest : public MenuTest {
 protected:
  MenusTest() {
    profile().user_data.levels.assign(2, {.star = 3});
    profile().user_data.depotCapacity = 0;
    setDiamonds(1000);
  }

  // A battle leaves the caches without anything that the splash screen has loaded.
  void comeHomeWithEmptyCaches() {
    app().enterIndexScene(BattleAbandoned{});
    // The old scene has to go first, or the wait for btn_start could be met by the old page's
    // button.
    waitUntil([&] { return !has("bar_top"); });
    stage().resources().purge();
    waitFor("btn_start");
  }
  void follow(const Route& route) {
    for (const std::string_view widget : route.taps) tapAndSettle(widget);
    // Does not stop the test, so the remaining routes are still tried.
    EXPECT_TRUE(has(route.landmark)) << route.landmark;
  }
};

TEST_F(MenusTest, EveryScreenLoadsWhatItShows) {
  for (const auto& routes : {routesToOverlays(), routesToPages()}) {
    for (const Route& route : routes) {
      comeHomeWithEmptyCaches();
      follow(route);
      wait(4);
      // Taking the faults out of the log empties it, so that one screen's faults are not blamed on
      // the next. The wait before it lets late loads count as well.
      EXPECT_THAT(std::exchange(device.log.faults, {}), testing::IsEmpty()) << route.landmark;
    }
  }
}

TEST_F(MenusTest, TheHomePageLoadsWhatAnyEquipmentFires) {
  // Tries ids 1, 4, 7 and so on, and ends at the first that has no piece.
  for (int firstOfLine = 1; const auto piece = dataProp::getPlayerEquip(firstOfLine); firstOfLine += 3) {
    // Picks the first slot that takes this kind of piece. Each kind must have one, since the
    // result is used unchecked.
    const Slot slot = *std::ranges::find(kSlots, piece->kind, kindOf);
    profile().getEquipped(slot).id = piece->id;
    profile().getEquipped(slot).level = piece->minLevel;
    comeHomeWithEmptyCaches();
    wait(12);
    EXPECT_THAT(std::exchange(device.log.faults, {}), testing::IsEmpty()) << piece->name;
  }
}

TEST_F(MenusTest, NoTouchReachesTheTopBarThroughAnOverlay) {
  for (const Route& route : routesToOverlays()) {
    // Enters the scene afresh, so each route starts at the home page; the caches may stay, as
    // loading is not tested here.
    app().enterIndexScene();
    waitFor("btn_start");
    follow(route);
    tap("btn_setting");
    // The music flag shows whether the settings button got the tap. The first failure ends the
    // test, so later routes do not run with a changed setting.
    ASSERT_TRUE(app().audioUtil.isBgm()) << route.landmark;
  }
}

}  // namespace
}  // namespace zenith
