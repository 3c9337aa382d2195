/*
 * Builds one row for each owned piece of the given slot and equips the one whose button is
 * pressed. A successful equip sends the event on which the hangar rebuilds itself, then leaves the
 * way the back button does. When the tutorial has reached its Equip step, entering the layer shows
 * a text whose tap completes the tutorial.
 */
#include "app/layers/hangar/EquipmentLayer.h"

#include "app/layers/common/ItemRow.h"
#include "app/layers/guide/Tutorial.h"
#include "app/rules/Depot.h"
#include "app/tables/dataProp.h"
#include "engine/ui/ListView.h"

namespace zenith {

EquipmentLayer::EquipmentLayer(MyApp& app, Slot slot) : Layer(app), slot_(slot) {
  ui::Panel& root = addLayout(GAME_UI.N_EQUIPMENT_SEL_UI);
  onClick(root.get("Button_1"), [this] { back(); });
  onBackKey([this] { back(); });

  const std::vector<EquipRecord*> pieces = app.dataUser.getAll(slot);
  // The builder copies the vector of pointers; the records themselves stay with the player's data
  // and must outlive the rows.
  root.get<ui::ListView>("ListView_8")
      .setRows(pieces.size(), ItemRow::kSize.height,
               [this, pieces](std::size_t index) { return newRow(*pieces[index]); });
}

void EquipmentLayer::onEnter() {
  using tutorial::Step;
  if (tutorial::currentStep(app, Step::Done) != Step::Equip) return;
  tutorial::say(app, *this, {.text = GAME_GUIDE_TEXT.TEXT_9, .height = 190},
                [this] { tutorial::advanceTo(app, Step::Done); });
}

std::unique_ptr<ui::Widget> EquipmentLayer::newRow(EquipRecord& piece) {
  const ItemInfo item = itemInfoOf(piece);
  ItemRowTexts texts = usualRowTexts(item);
  // Replaces the usual value with the attack at this piece's own level.
  texts.value = wholeText(equipAttack(dataProp::getPlayerEquip(piece.id).value(), piece.level));
  auto row = std::make_unique<ItemRow>(app, *this, item, texts);
  row->setName(piece.uuid);
  const bool isEquipped = piece.tag == EquipTag::Equipped;
  ui::Button& button = row->addButton(isEquipped ? GAME_TEXT.YIZHUANGBEI : GAME_TEXT.ZHUANGBEI);
  if (isEquipped) button.setColor({150, 165, 190});
  onClick(button, [this, &piece] { equipment(piece); });
  return row;
}

void EquipmentLayer::equipment(EquipRecord& piece) {
  // A refused equip leaves the list open and sends no event.
  if (!rules::equip(app.dataUser, slot_, piece)) return;
  stage().send(kEquipmentEvent);
  back();
}

void EquipmentLayer::back() {
  app.enterIndexLayer();
  removeFromParent();
}

}  // namespace zenith
