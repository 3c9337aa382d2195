/*
 * Checks two lists of equipment: one that puts a depot piece into a slot, and one that reports a
 * picked piece to a handler. In the first, equipping exchanges the contents of two records, is
 * announced by an event and survives a restart. In the second, a pick closes the list shortly
 * after, and the tests make sure that further taps in that time do not count.
 */
#include <stdexcept>

#include "HangarTest.h"
#include "app/layers/common/ItemInfo.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/hangar/SelectEquimentLayer.h"
#include "engine/ui/CheckBox.h"

namespace zenith {
namespace {

class EquipmentLayerTest : public HangarTest {
 protected:
  void open(Slot slot = Slot::Body) { scene().add(std::make_unique<EquipmentLayer>(app(), slot), kOverlayZ); }
};

TEST_F(EquipmentLayerTest, EquippingFromTheHangarExchangesThePiecesButNotTheirPlaces) {
  EquipRecord& stored = profile().addEquipment(13);
  // Level and experience are moved off their starting values, so the exchange is seen to carry
  // progress along and not just the id.
  stored.level += 2;
  stored.experience = 7;
  // This and the next are copies made before the exchange, while stored refers to the live record,
  // which will change.
  EquipRecord chosen = stored;
  EquipRecord former = profile().getEquipped(Slot::Weapon);
  int timesAnnounced = 0;
  scene().listen(kEquipmentEvent, [&](const engine::Event&) { ++timesAnnounced; });

  app().enterPlaneScene();
  tapAndSettle("Image_8_0");
  tapAndSettle("Button_4");
  EXPECT_EQ(text(stored.uuid + "/value"), "Attack " + wholeText(equipAttack(settingOf(13), stored.level)));
  // This is the piece already worn, so its button must neither exchange nor announce anything.
  tap(former.uuid + "/action");
  EXPECT_EQ(timesAnnounced, 0);
  tap(stored.uuid + "/action");

  // The uuid and tag stay with the place while the rest moves. Swapping them in the copies gives
  // the two records as they should now be, so each can be compared whole.
  std::swap(chosen.uuid, former.uuid);
  std::swap(chosen.tag, former.tag);
  EXPECT_EQ(profile().getEquipped(Slot::Weapon), chosen);
  // After the swap above, former carries the uuid of the stored piece, which is still the key of
  // the depot's entry.
  EXPECT_EQ(depot().equipment.at(former.uuid), former);
  EXPECT_EQ(timesAnnounced, 1);
  EXPECT_TRUE(isHome());
  EXPECT_FALSE(has("equipment_list"));
  expectSaved();
}

TEST_F(EquipmentLayerTest, ARowShowsASkillOrThatThereIsNone) {
  const std::string skilled = profile().addEquipment(4).uuid;
  open();
  EXPECT_EQ(text(body().uuid + "/skill"), GAME_TEXT.WU);
  EXPECT_FALSE(has(body().uuid + "/describe"));
  EXPECT_EQ(text(skilled + "/skill_level"), "Lv1");
  EXPECT_EQ(text(skilled + "/describe"), itemInfoOf(itemIdOfEquipment(4)).describe);
}

TEST_F(EquipmentLayerTest, TheTutorialEndsOnlyWhenItsLastTextIsTapped) {
  setStep(tutorial::Step::Equip);
  open();
  // Leaving without reading the text does not end the step, so opening the list again shows it
  // once more.
  back();
  EXPECT_FALSE(has("equipment_list") || shows(GAME_GUIDE_TEXT.TEXT_9));
  EXPECT_EQ(tutorialStep(), tutorial::Step::Equip);

  open();
  EXPECT_TRUE(shows(GAME_GUIDE_TEXT.TEXT_9));
  tap(app().display.centre);
  EXPECT_EQ(tutorialStep(), tutorial::Step::Done);
  EXPECT_FALSE(shows(GAME_GUIDE_TEXT.TEXT_9));
}

class PickerTest : public HangarTest {
 protected:
  void open() {
    // Keeps the address and not a copy, so the tests can tell that the handler was given the
    // profile's own record.
    auto record = [this](EquipRecord& piece) { picks.push_back(&piece); };
    scene().add(std::make_unique<SelectEquimnetLayer>(app(), Slot::Body, record), SelectEquimnetLayer::kZ);
  }

  std::vector<const EquipRecord*> picks;
};

TEST_F(PickerTest, OnlyTheFirstTapOnARowCounts) {
  const EquipRecord& stored = profile().addEquipment(4);
  open();
  tap(stored.uuid + "/CheckBox");
  // A second row is tapped while the list is still closing. The first row keeps its tick and is
  // the one reported.
  tap(body().uuid);
  EXPECT_TRUE(get<ui::CheckBox>(stored.uuid + "/CheckBox").isTicked());
  wait(0.25);
  EXPECT_FALSE(has("equipment_list"));
  EXPECT_THAT(picks, testing::ElementsAre(&stored));
}

TEST_F(PickerTest, NeitherATileNorTheCloseButtonPicks) {
  open();
  // The tile in a row opens the piece's details, and neither opening nor closing them may count as
  // a pick.
  tapAndSettle("tile");
  tapAndSettle("equipment_info/Button_1");
  tap("equipment_list/Button_1");
  // The list has been told to close but may still be visible for a moment, and a row tapped then
  // must not pick either.
  tapAndSettle(body().uuid);
  EXPECT_FALSE(has("equipment_list"));
  EXPECT_THAT(picks, testing::IsEmpty());
}

TEST_F(PickerTest, NeedsAHandler) {
  // An empty handler is refused on construction, not at the first pick.
  EXPECT_THROW(SelectEquimnetLayer(app(), Slot::Body, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace zenith
