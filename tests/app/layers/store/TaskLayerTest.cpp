/*
 * Claims rewards in the task list and checks the payout, the look of each row and the badge that
 * counts what can be claimed. The profile is prepared first and the list opened afterwards. Three
 * chains hold the top places and move to their next task when claimed, while a claimed daily row
 * stays put until the list is reopened. Coins and diamonds start at zero, so the labels show
 * exactly what was paid.
 */
#include <fmt/printf.h>

#include "app/tables/dataTask.h"
#include "engine/ui/ListView.h"
#include "support/MenuTest.h"

namespace zenith {
namespace {

// The places in the list while at most one daily task can be claimed.
enum Place : std::size_t { kClearStage, kThreeStars, kEquipmentLevel, kFirstDaily };

class TaskLayerTest : public MenuTest {
 protected:
  TaskLayerTest() {
    setCoins(0);
    setDiamonds(0);
  }

  void open() {
    step();
    tap("btn_task");
  }
  // Looks the row up on each call, so that it is the current one even after a claim has changed
  // the list.
  ui::Widget& row(Place place) { return *get<ui::ListView>("ListView_8").row(place); }
  ui::Widget& button(Place place) { return row(place).get("Button_1"); }
  std::string rowText(Place place) { return row(place).get<ui::Label>("Label_11_0").text(); }
  // Taps a position instead of the button itself, so it can also press where the button is hidden
  // or disabled and prove that nothing is paid.
  void claim(Place place) { tap(button(place).worldBounds().centre()); }
  // An absent badge reads as an empty string, which stands for nothing to claim.
  std::string badge() { return has("num_tips") ? text("num_tips") : ""; }

  void expectAmounts(int coins, int diamonds) {
    EXPECT_EQ(text("label_coins"), std::to_string(coins));
    EXPECT_EQ(text("label_diamonds"), std::to_string(diamonds));
  }
  // A claimed row keeps its button, disabled and without its caption. An unfinished row shows no
  // button at all.
  void expectClaimedLook(Place place) {
    EXPECT_TRUE(button(place).isShown());
    EXPECT_FALSE(button(place).isEnabled());
    EXPECT_FALSE(button(place).get("BitmapLabel_8").isShown());
  }
};

TEST_F(TaskLayerTest, ChainsPayRowByRowUntilOneIsNotDone) {
  const TaskSetting first = *dataTask::getTask1(1);
  const TaskSetting stars = *dataTask::getTask2(101);
  const TaskSetting level = *dataTask::getTask3(201);
  const int stageCoins = first.coins + dataTask::getTask1(2)->coins;
  profile().passLevel(1, 3);
  profile().passLevel(2, 1);
  profile().getEquipped(Slot::Weapon).level = level.level + 1;
  open();
  // The badge counts chains, not rewards: two cleared stages are waiting, but they add one.
  EXPECT_EQ(badge(), "3");
  EXPECT_THAT(rowText(kClearStage), testing::HasSubstr(" \nreward"));
  EXPECT_TRUE(row(kClearStage).get("Image_75").isShown());
  EXPECT_FALSE(row(kClearStage).get("Image_74").isShown());

  claim(kClearStage);
  EXPECT_TRUE(shows(fmt::sprintf(GAME_MSG_TEXT.TEXT_43, first.coins)));
  claim(kClearStage);
  // The third press hits task 3, whose stage is not cleared, so the coins stay at the first two
  // rewards.
  claim(kClearStage);
  expectAmounts(stageCoins, 0);
  EXPECT_TRUE(shows(dataTask::getTask1(3)->describe));
  EXPECT_EQ(badge(), "2");

  claim(kThreeStars);
  EXPECT_TRUE(shows(fmt::sprintf(GAME_MSG_TEXT.TEXT_25, stars.diamond)));
  claim(kEquipmentLevel);
  EXPECT_TRUE(shows(fmt::sprintf(GAME_MSG_TEXT.TEXT_44, level.coins, level.diamond)));
  expectAmounts(stageCoins + level.coins, stars.diamond + level.diamond);
  EXPECT_EQ(badge(), "");
  for (const Place place : {kClearStage, kThreeStars, kEquipmentLevel}) EXPECT_FALSE(button(place).isShown());
}

TEST_F(TaskLayerTest, AChainsLastRowPaysOnceAndStaysClaimed) {
  // Walks the table to its end, so the test holds for a chain of any length. The ids of the second
  // chain run 100 ahead of the first.
  int last = 1;
  while (dataTask::getTask1(last + 1)) ++last;
  profile().passLevel(last, 3);
  profile().setTask({.task1 = last, .task2 = 100 + last, .task45 = 1});
  open();
  // Each chain is pressed twice in turn, and only the first press may pay.
  for (const Place place : {kClearStage, kThreeStars, kClearStage, kThreeStars}) claim(place);

  restart();
  enterHome();
  open();
  expectAmounts(dataTask::getTask1(last)->coins, dataTask::getTask2(100 + last)->diamond);
  // One past the last row is how a finished chain is stored, while the list goes on showing the
  // last row.
  EXPECT_EQ(profile().getTask().task1, last + 1);
  EXPECT_TRUE(shows(dataTask::getTask1(last)->describe));
  expectClaimedLook(kClearStage);
  expectClaimedLook(kThreeStars);
  EXPECT_EQ(badge(), "1");
}

TEST_F(TaskLayerTest, AClaimedDailyRowKeepsItsPlaceUntilTheListIsOpenedAgain) {
  const TaskSetting hunt = *dataTask::getTask4(505);
  profile().setTask({.task45 = hunt.num});
  open();
  const std::string huntText = rowText(kFirstDaily);
  claim(kFirstDaily);
  // The second press lands on the same row, so any double payment would show in the amounts.
  claim(kFirstDaily);
  expectAmounts(hunt.coins, hunt.diamond);
  EXPECT_EQ(rowText(kFirstDaily), huntText);
  expectClaimedLook(kFirstDaily);

  tap("renwu/Button_1");
  EXPECT_FALSE(has("renwu"));
  open();
  // Reopening moves the claimed row out of view, and a long drag brings it back.
  EXPECT_FALSE(shows(hunt.describe));
  drag({320, 100}, {320, 900}, 0.5);
  EXPECT_TRUE(shows(hunt.describe));
}

TEST_F(TaskLayerTest, StaminaWaitsUntilThereIsRoomForSome) {
  const TaskSetting elite = *dataTask::getTask5(602);
  profile().setTask({.task52_n = elite.num});
  open();
  claim(kFirstDaily);
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_19));
  EXPECT_EQ(badge(), "1");

  // Room for one point is enough to claim. The message names the full reward, but the stamina
  // stops at the maximum.
  setStamina(kMaxEnergy - 1);
  claim(kFirstDaily);
  EXPECT_TRUE(shows(fmt::sprintf(GAME_MSG_TEXT.TEXT_26, elite.energy)));
  EXPECT_EQ(profile().getEnergy(), kMaxEnergy);
  expectClaimedLook(kFirstDaily);
  EXPECT_EQ(badge(), "");
}

}  // namespace
}  // namespace zenith
