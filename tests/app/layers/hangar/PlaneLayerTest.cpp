/*
 * Checks the hangar page, whose four tiles show the pieces worn, with a firing demo beside them.
 * Each tile is compared with the profile and opens a dialog for its slot. An equipment event
 * rebuilds the page, and the demo has to keep its place in the cycle. The last test goes through
 * the tutorial's steps to see where the arrow appears.
 */
#include "app/layers/hangar/PlaneLayer.h"

#include "HangarTest.h"
#include "app/layers/common/ItemInfo.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/rules/Text.h"

namespace zenith {
namespace {

using tutorial::Step;

// On the tallest screen, where an arrow that missed its tile would show.
class PlaneLayerTest : public HangarTest {
 protected:
  PlaneLayerTest() : HangarTest({.height = 1138}) {}
};

TEST_F(PlaneLayerTest, EachTileShowsItsSlotAndOpensItsDialog) {
  // The armour tile is the odd one out: its value is life, so it has no unit per second.
  const struct {
    std::string tile;
    Slot slot;
    std::string kind, caption, unit;
  } tiles[] = {{"Image_8_1", Slot::Body, "Fighter", "Attack ", "/s"},
               {"Image_8_0_1", Slot::Armor, "Armour", "Life ", ""},
               {"Image_8", Slot::Wingman, "Wingman", "Attack ", "/s"},
               {"Image_8_0", Slot::Weapon, "Weapon", "Attack ", "/s"}};
  // Every slot gets a level of its own, so a tile that showed another slot's piece would be found
  // out.
  for (const Slot slot : kSlots) profile().getEquipped(slot).level = 1 + static_cast<int>(slot);
  app().enterPlaneScene();
  EXPECT_EQ(text("BitmapLabel_21_0"), wholeText(profile().getCombatPower()));
  for (const auto& each : tiles) {
    const EquipSlotData piece = profile().getSlotData(each.slot);
    EXPECT_EQ(text(each.tile + "/Label_31"), each.caption + wholeText(piece.attack) + each.unit);
    EXPECT_EQ(text(each.tile + "/Label_31_0"), each.kind + " \n" + levelText(piece.level, piece.maxLevel));
    tapAndSettle(each.tile);
    EXPECT_EQ(text("Label_16_0"), piece.name);
    tapAndSettle("slot_info/Button_1");
  }
}

TEST_F(PlaneLayerTest, ItsSlotDialogBreaksTheSkillsDescriptionAnew) {
  // A piece with a skill is put straight into the slot, and its level is set to the lowest its
  // setting allows to go with the new id.
  body().id = 4;
  body().level = settingOf(4).minLevel;
  app().enterPlaneScene();
  tapAndSettle("Image_8_1");
  // The description is broken into lines at 30 for this dialog, so the raw text from the table
  // would not match.
  EXPECT_EQ(text("Label_27_2_3_0"), rules::addLineFeedToStrBySize(itemInfoOf(body()).describe, 30));
  EXPECT_THAT(text("Label_27_2_3_0_0"), testing::EndsWith(" Lv1"));
}

TEST_F(PlaneLayerTest, ARebuildShowsTheNewPieceAndKeepsTheDemosPlace) {
  app().enterPlaneScene();
  // 3.1 seconds are 186 steps, just past the 180 of level one. If the rebuild restarted the cycle,
  // the demo would be back at level 1.
  wait(3.1);
  EXPECT_EQ(findNode<FiringDemo>()->fighter().getLevel(), 2);
  body().level = 9;
  // The level was changed behind the page's back; this event is what makes it rebuild. The demo is
  // then looked up anew, since the old one may be gone.
  stage().send(kEquipmentEvent);
  EXPECT_THAT(text("Image_8_1/Label_31_0"), testing::HasSubstr("Lv9/"));
  EXPECT_EQ(findNode<FiringDemo>()->fighter().getLevel(), 2);
}

TEST_F(PlaneLayerTest, TheTutorialPointsAtTheBodyInItsThreeSteps) {
  // Advance has to stay last: the taps after the loop rely on that step and on the page opened for
  // it.
  for (const Step step :
       {Step::Done, Step::FirstBattle, Step::Consolidate, Step::TreasureHunt, Step::Equip, Step::Advance}) {
    setStep(step);
    app().enterPlaneScene();
    EXPECT_EQ(pointsAt("Image_8_1"),
              step == Step::Consolidate || step == Step::Advance || step == Step::Equip);
  }
  tapAndSettle("Image_8_1");
  EXPECT_TRUE(pointsAt("slot_info/Button_3"));

  // The step is ended while the dialog and its arrow are still open, and going back must take both
  // away with the page.
  setStep(Step::Done);
  back();
  EXPECT_TRUE(isHome());
  EXPECT_FALSE(has("slot_info") || findNode<GuideLayer>());
}

}  // namespace
}  // namespace zenith
