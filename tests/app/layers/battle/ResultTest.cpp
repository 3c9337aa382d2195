/*
 * Brings the player home from a battle with a chosen result and checks the win or lose screen. The
 * tests compare what the screen claims with what the profile received, follow each way off both
 * screens, and see how the tutorial changes those ways. The battle itself is not played, since the
 * result is handed to the index scene directly.
 */
#include "BattleTest.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/Tutorial.h"

namespace zenith {
namespace {

class ResultTest : public BattleTest {
 protected:
  void comeHome(const BattleResult& result) {
    app().enterIndexScene(result);
    wait(1);
    waitFor(result.isWin() ? kWinScreen : kLoseScreen);
    wait(2);
  }
  // Measures grants as growth of the depot's three maps, so the test need not know which items a
  // win gives.
  std::size_t itemsOwned() {
    const Depot& depot = profile().user_data.depot;
    return depot.equipment.size() + depot.resource.size() + depot.material.size();
  }
  std::size_t countShown(std::initializer_list<std::string_view> names) {
    return std::ranges::count_if(names, [this](std::string_view name) { return has(name); });
  }
};

TEST_F(ResultTest, TheWinScreenShowsWhatWasGranted) {
  // The order matters: each run earns more stars than the one before and pays its 123 coins. The
  // win at 100 life after the loop adds no star and pays nothing.
  for (const auto& [life, stars] : {std::pair{20., 1}, {50, 2}, {90, 3}}) {
    const std::size_t itemsBefore = itemsOwned();
    comeHome({.hp = life, .num = 123, .id = 1});
    EXPECT_EQ(countShown({"Image_2_0/Image_13", "Image_2_1/Image_14", "Image_2/Image_15"}), stars);
    EXPECT_EQ(countShown({"Image_16_0", "Image_16_1", "Image_16_2", "Image_16"}), itemsOwned() - itemsBefore);
    EXPECT_EQ(text("coins_earned"), "+123");
    EXPECT_EQ(text("label_coins"), std::to_string(profile().getCoins()));
    EXPECT_FALSE(has("paid_before"));
  }

  comeHome({.hp = 100, .num = 123, .id = 1});
  EXPECT_EQ(text("coins_earned"), "+0");
  EXPECT_TRUE(has("paid_before"));
  while (!has("Image_16_0")) comeHome({.hp = 100, .id = 1});
  // The loop above repeats the win until an item is granted, so there is a tile to tap. The item
  // may be of either kind, hence the two possible dialogs.
  tapAndSettle("Image_16_0");
  EXPECT_TRUE(has("item_info") || has("equipment_info"));
}

TEST_F(ResultTest, BothScreensLeadOn) {
  for (const BattleResult& result : {BattleResult{}, BattleResult{.hp = 50, .id = 1}}) {
    const std::string screen(result.isWin() ? kWinScreen : kLoseScreen);
    // Each exit takes the screen down, so the result is brought home afresh for every button and
    // once more for the back key.
    for (const auto& [button, page] : {std::pair{"/Button_1", "hangar"}, {"/Button_2", "guanqia"}}) {
      comeHome(result);
      tap(screen + button);
      waitFor(page);
      EXPECT_FALSE(has(screen));
    }
    comeHome(result);
    back();
    waitFor("bar_top");
    EXPECT_FALSE(has(screen));
  }
}

TEST_F(ResultTest, TheTutorialLeadsToTheMapAndLaterToTheHangar) {
  tutorial::advanceTo(app(), tutorial::Step::Consolidate);
  comeHome({.hp = 50, .id = 1});
  // The handle is taken while the arrow exists and turns false when its node is gone, which is
  // what the check after the taps relies on.
  const Handle<> arrow = *findNode<GuideLayer>();
  // This button leads to the hangar in the test above. Here the screen has to outlast the tap,
  // because the next one still needs its Button_2.
  tap("chenggo/Button_1");
  tap("chenggo/Button_2");
  EXPECT_FALSE(arrow || has(kWinScreen));

  tutorial::advanceTo(app(), tutorial::Step::Advance);
  comeHome({});
  EXPECT_TRUE(shows(GAME_GUIDE_TEXT.TEXT_5));
  tap(Vec2{320, 300});
  waitFor("hangar");
}

}  // namespace
}  // namespace zenith
