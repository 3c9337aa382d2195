/*
 * Lists the profile's pieces for one slot and reports the tapped one to the handler given at
 * construction. Rows are built by newRow when the list asks for them, and a row keeps a reference
 * to its record, so the records must stay in place while the picker is open. A tap ticks the row,
 * starts the delayed close and then calls the handler.
 */
#include "app/layers/hangar/SelectEquimentLayer.h"

#include <stdexcept>

#include "app/layers/common/ItemRow.h"
#include "engine/ui/ListView.h"

namespace zenith {
namespace {

// Long enough to see the tick.
constexpr float kClosingSeconds = 0.25f;
constexpr float kStarSpacing = 50;

}  // namespace

SelectEquimnetLayer::SelectEquimnetLayer(MyApp& app, Slot index, Handler handler)
    : Layer(app), root_(addLayout(GAME_UI.N_EQUIPMENT_SEL_UI)), handler_(std::move(handler)) {
  if (!handler_) throw std::invalid_argument("SelectEquimnetLayer.new(handler) handler is nil");
  onClick(root_.get("Button_1"), [this] { close(); });
  root_.get<ui::Label>("BitmapLabel_37").setText(captionOf(kindOf(index)));

  const std::vector<EquipRecord*> pieces = app.dataUser.getAll(index);
  root_.get<ui::ListView>("ListView_8")
      .setRows(pieces.size(), ItemRow::kSize.height,
               [this, pieces](std::size_t row) { return newRow(*pieces[row]); });
}

std::unique_ptr<ui::Widget> SelectEquimnetLayer::newRow(EquipRecord& piece) {
  const ItemInfo item = itemInfoOf(piece);
  auto row = std::make_unique<ItemRow>(app, *this, item, usualRowTexts(item), kStarSpacing);
  row->setName(piece.uuid);
  ui::CheckBox& box = row->addCheckBox(ItemRow::kControlCentre + Vec2{0, 12});
  box.setTouchable(false);
  if (piece.tag == EquipTag::Equipped) {
    row->addLabel(GAME_TEXT.YIZHUANGBEI, ItemRow::kControlCentre - Vec2{0, 34}, ItemRow::kPriceColor);
  }
  onClick(*row, [this, &box, &piece] {
    box.setTicked(true);
    close();
    handler_(piece);
  });
  return row;
}

// Disabling the root at once keeps a second tap during the closing delay from calling the handler
// again.
void SelectEquimnetLayer::close() {
  root_.setEnabled(false);
  after(kClosingSeconds, [this] { removeFromParent(); });
}

}  // namespace zenith
