/*
 * Checks the home page: the figures and pictures of the equipped pieces, the flying demo, the ways
 * to other pages, the slot dialog with its tabs, and the quit dialog. Tests that change the
 * equipment do so through equip() before the page or dialog is opened, and then compare the labels
 * with the profile or the tables. Quitting is proved by a restart, which must bring back a value
 * changed just before.
 */
#include "app/layers/common/FiringDemo.h"
#include "app/layers/common/ItemInfo.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/home/HomeFixture.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "engine/ui/Button.h"

namespace zenith {
namespace {

class HomePageTest : public HomeFixture {
 protected:
  // Equips the first piece for the slot that has a skill, or has none.
  EquipSetting equip(Slot slot, bool withSkill) {
    // The loop has no end of its own, so a matching piece must exist. Only the id and level of the
    // equipped record are replaced; its uuid and other fields stay as they were.
    for (int id = 1;; ++id) {
      const EquipSetting piece = dataProp::getPlayerEquip(id).value();
      // The second test is true when having a skill and wanting one differ, so one line serves
      // both wishes.
      if (piece.kind != kindOf(slot) || (piece.skillId != 0) != withSkill) continue;
      profile().getEquipped(slot).id = id;
      profile().getEquipped(slot).level = piece.minLevel + 1;
      return piece;
    }
  }
};

TEST_F(HomePageTest, ShowsTheEquippedPiecesAndFliesThem) {
  const EquipSetting wingman = equip(Slot::Wingman, true);
  app().enterIndexLayer();
  EXPECT_EQ(text("AtlasLabel_22"), wholeText(profile().getCombatPower()));
  EXPECT_EQ(get<ui::Image>("img_wingman").frame()->name, N_EQUIMENT_QUARITY_IMG[wingman.quality]);

  const FiringDemo& demo = *findNode<FiringDemo>();
  EXPECT_EQ(demo.fighter().worldPosition(), app().display.centre);
  wait(3.1);
  EXPECT_EQ(demo.fighter().getLevel(), 2);
  EXPECT_GT(demo.bulletCount(), 0);
}

TEST_F(HomePageTest, ButtonsLeadToTheirPages) {
  // The first entry names its type so that the list's type can be deduced; the bare braces after
  // it are converted to the same type. The page is entered again in each round because the tap has
  // left it.
  for (const auto& [button, page] : {std::pair{"btn_start", "guanqia"},
                                     {"btn_mode", "treasure_hunt"},
                                     {"btn_mission", "hangar"},
                                     {"btn_left", "showcase"},
                                     {"btn_right", "showcase"}}) {
    app().enterIndexLayer();
    tap(button);
    EXPECT_TRUE(has(page)) << button;
  }
}

TEST_F(HomePageTest, EachSlotOpensItsOwnTab) {
  // The names do not match the slots: btn_weapon stands for the body, and btn_second_weapon for
  // the weapon.
  for (const auto& [button, tab, slot] : {std::tuple{"btn_weapon", "Button_5_0", Slot::Body},
                                          {"btn_sheield", "Button_5_1", Slot::Armor},
                                          {"btn_wingman", "Button_5_2", Slot::Wingman},
                                          {"btn_second_weapon", "Button_5", Slot::Weapon}}) {
    tapAndSettle(button);
    EXPECT_TRUE(get<ui::Button>(tab).isHighlighted()) << button;
    EXPECT_EQ(text("Label_16_0"), profile().getSlotData(slot).name);
    tapAndSettle("slot_info/Button_1");
    EXPECT_FALSE(has("slot_info"));
  }
}

TEST_F(HomePageTest, ATabRefillsTheSlotDialogAndItsButtonsFollow) {
  // One piece without a skill and one with a skill make the change of tab replace both kinds of
  // text.
  equip(Slot::Body, false);
  const EquipSetting armour = equip(Slot::Armor, true);
  tapAndSettle("btn_weapon");
  // The body's attack is shown as a rate, with "/s", while the armour's below is a plain number.
  EXPECT_EQ(text("Label_27_0_1_2_0"), wholeText(profile().getBodyData().attack) + "/s");
  EXPECT_EQ(text("Label_27_2_3_0_0"), GAME_TEXT.WU);
  EXPECT_FALSE(has("Label_18_0_1_2_0"));

  tap("Button_5_1");
  EXPECT_FALSE(get<ui::Button>("Button_5_0").isHighlighted());
  EXPECT_EQ(text("Label_18_0_1_2_0_2"), GAME_TEXT.SM);
  EXPECT_EQ(text("Label_27_0_1_2_0"), wholeText(profile().getArmorData().attack));
  EXPECT_EQ(text("Label_27_2_3_0"), dataPlayer::getSkill(armour.skillId)->description);

  tapAndSettle("slot_info/Button_4");
  EXPECT_FALSE(has("slot_info"));
  EXPECT_TRUE(findNode<EquipmentLayer>());
  // The piece is found by its uuid. This shows that the button followed the chosen tab and not the
  // slot that first opened the dialog.
  EXPECT_TRUE(has(profile().getEquipped(Slot::Armor).uuid));
}

TEST_F(HomePageTest, TheBackKeyAsksOnceAndQuittingSaves) {
  // Two presses must give one dialog, so a single cancel has to clear it.
  back();
  back();
  wait(kPopupSeconds);
  tapAndSettle("Button_10");
  EXPECT_FALSE(shows("sure quit?"));
  EXPECT_FALSE(device.host.hasQuit);

  // Changed in memory only, so the value can survive the restart only if quitting has saved it.
  profile().user_data.boomNum = 77;
  back();
  wait(kPopupSeconds);
  tap("xingzuanbuzu_0/Button_1");
  EXPECT_TRUE(device.host.hasQuit);
  restart();
  EXPECT_EQ(profile().getBoomNum(), 77);
}

}  // namespace
}  // namespace zenith
