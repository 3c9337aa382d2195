/*
 * Checks the depot page: selling ticked items, buying more room, and listing materials. The depot
 * is cut down to three places so that it can be filled and expanded with few items. Each test sets
 * up the profile first, then opens the page and compares its labels with the tables, and the sale
 * and the expansion are also checked after a restart.
 */
#include "app/layers/hangar/DepotLayer.h"

#include <fmt/core.h>

#include "HangarTest.h"
#include "app/layers/home/LevelInfoUI.h"
#include "app/layers/shell/PubDialog.h"

namespace zenith {
namespace {

class DepotLayerTest : public HangarTest {
 protected:
  DepotLayerTest() { profile().user_data.depotCapacity = 3; }
};

TEST_F(DepotLayerTest, AFullDepotLeadsToASaleAcrossBothTabs) {
  const std::string piece = profile().addEquipment(4).uuid;
  const std::string kept = profile().addEquipment(10).uuid;
  const std::string resource = profile().addResource(16).uuid;
  // One item from each tab, so the sum is right only if ticks on both tabs are counted.
  const int total = settingOf(4).sell + dataProp::getProp(16)->sell;
  setDiamonds(0);
  // The depot is reached through a level's dialog, whose start is stopped by the full depot.
  scene().add(LevelInfoUI::newLevelInfoLayer(app(), 1));
  wait(kPopupSeconds);
  tapAndSettle("guanqiaxinxi/Button_2");
  tap("buchongxingdongli/Button_2");
  EXPECT_EQ(text("Label_50"), "3/3");

  // Ticked and unticked again, so the sale button is pressed with nothing chosen and must not open
  // the dialog.
  tap(kept + "/CheckBox");
  tap(kept + "/CheckBox");
  tapAndSettle("depot/Button_2");
  EXPECT_FALSE(has("sell"));

  tap(piece + "/CheckBox");
  tap("Button_6");
  tap(resource + "/CheckBox");
  tapAndSettle("depot/Button_2");
  // Declining keeps all three items, and also the ticks, for the sale is opened again without new
  // ones.
  tapAndSettle("sell/Button_2_0");
  EXPECT_EQ(profile().getPropCount(), 3);

  tapAndSettle("depot/Button_2");
  EXPECT_TRUE(shows(fmt::format("{} diamonds", total)));
  // Two taps in a row must sell once: the diamonds start at 0 and must end at exactly the total.
  tap("sell/Button_3_0");
  tapAndSettle("sell/Button_3_0");
  EXPECT_EQ(text("label_diamonds"), std::to_string(total));
  EXPECT_EQ(text("Label_50"), "1/3");
  EXPECT_FALSE(has(resource));
  tap("Button_5");
  EXPECT_TRUE(has(kept));
  EXPECT_FALSE(has(piece));
  expectSaved();
}

TEST_F(DepotLayerTest, ExpandsWhenTheDiamondsJustSuffice) {
  app().enterDepotScene();
  // One diamond short must leave the capacity at 3; the exact price then raises it to 13.
  setDiamonds(kDepotExpansionPrice - 1);
  tapAndSettle("depot/Button_1");
  EXPECT_TRUE(shows("Need 20000 diamonds"));
  tapAndSettle("Button_1");
  EXPECT_EQ(text("Label_50"), "0/3");

  setDiamonds(kDepotExpansionPrice);
  tapAndSettle("depot/Button_1");
  tapAndSettle("kuochongcangkudialog/Button_3");
  EXPECT_EQ(text("Label_50"), "0/13");
  EXPECT_EQ(text("label_diamonds"), "0");
  expectSaved();
}

TEST_F(DepotLayerTest, MaterialsAreStackedAndNotForSale) {
  // Four pieces of two ids make two stacks. Id 15 comes first with 1 and id 7 second with 3,
  // whatever order they were added in.
  for (const ItemId id : {7, 15, 7, 7}) profile().addMaterial(id);
  app().enterDepotScene();
  tap("Button_7");
  std::vector<std::string> counts;
  for (ui::Widget* widget : widgets()) {
    if (widget->name() == "num") counts.push_back(dynamic_cast<ui::Label&>(*widget).text());
  }
  EXPECT_THAT(counts, testing::ElementsAre("1", "3"));
  EXPECT_FALSE(has("CheckBox") || has("price"));
  EXPECT_TRUE(shows(GAME_TEXT.MIAOSHU));
  // Materials take up no room: four were added and the count is still 0.
  EXPECT_EQ(text("Label_50"), "0/3");

  back();
  EXPECT_FALSE(has("depot"));
}

}  // namespace
}  // namespace zenith
