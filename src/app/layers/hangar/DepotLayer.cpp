/*
 * Lists spare pieces, resources and materials under three tabs, sells what is ticked and enlarges
 * the depot. pieces_ and resources_ hold the ticks for the sale, while the rows just show and
 * change them. A sale collects the ticks of both lists, whichever tab is open, asks for
 * confirmation and then rebuilds both lists from the player's data. Materials have no ticks and
 * are listed once, at construction.
 */
#include "app/layers/hangar/DepotLayer.h"

#include <fmt/core.h>

#include "app/layers/common/ItemRow.h"
#include "app/layers/shell/PubDialog.h"
#include "app/layers/shell/TopLayer.h"
#include "engine/ui/ListView.h"

namespace zenith {
namespace {

// Ties a tab's button to the list it opens, both by their names in the layout.
struct Tab {
  std::string_view button;
  std::string_view list;
};

constexpr Tab kEquipmentTab{"Button_5", "ListView_1"};
constexpr Tab kResourceTab{"Button_6", "ListView_3"};
constexpr Tab kMaterialTab{"Button_7", "ListView_2"};
constexpr std::array kTabs{kEquipmentTab, kResourceTab, kMaterialTab};

constexpr int kExpansionDialogZ = 10000;

}  // namespace

DepotLayer::DepotLayer(MyApp& app) : Layer(app), root_(addLayout(GAME_UI.N_DEPOT_UI)) {
  for (const Tab& tab : kTabs) onClick(root_.get(tab.button), [this, tab] { selectTab(tab.button); });
  onClick(root_.get("Button_1"), [this] { offerExpansion(); });
  onClick(root_.get("Button_2"), [this] { sale(); });
  onClick(root_.get("Button_8"), [this] { removeFromParent(); });
  onBackKey([this] { removeFromParent(); });

  selectTab(kEquipmentTab.button);
  showStock();
  showMaterials();
}

// The button's name identifies the tab: one pass highlights the match, shows its list, and resets
// the other two.
void DepotLayer::selectTab(std::string_view chosenButton) {
  for (const Tab& tab : kTabs) {
    root_.get<ui::Button>(tab.button).setHighlighted(tab.button == chosenButton);
    root_.get(tab.list).setVisible(tab.button == chosenButton);
  }
}

// Both tick lists are replaced before their rows are set, since the row builders read them.
// Materials are left out because a sale does not touch them.
void DepotLayer::showStock() {
  pieces_ = TickList(rules::sparePieces(app.dataUser));
  resources_ = TickList(rules::spareResources(app.dataUser));
  showForSale(kEquipmentTab.list, pieces_);
  showForSale(kResourceTab.list, resources_);
  showCapacity();
}

void DepotLayer::showCapacity() {
  root_.get<ui::Label>("Label_50")
      .setText(fmt::format("{}/{}", app.dataUser.getPropCount(), app.dataUser.getDepotMaxCapacity()));
}

// The row builder keeps a reference to `items` after this call returns, so pass a member of the
// layer and not a local.
void DepotLayer::showForSale(std::string_view listName, TickList& items) {
  auto& list = root_.get<ui::ListView>(listName);
  list.get("empty_note").setVisible(items.size() == 0);
  list.setRows(items.size(), ItemRow::kSize.height,
               [this, &items](std::size_t index) { return newSaleRow(items, index); });
}

void DepotLayer::showMaterials() {
  const std::vector<rules::MaterialStack> stacks = rules::materialStacks(app.dataUser);
  auto& list = root_.get<ui::ListView>(kMaterialTab.list);
  list.get("empty_note").setVisible(stacks.empty());
  // The stacks are copied into the builder, because the local vector is gone once this method
  // returns.
  list.setRows(stacks.size(), ItemRow::kSize.height,
               [this, stacks](std::size_t index) { return newMaterialRow(stacks[index]); });
}

std::unique_ptr<ui::Widget> DepotLayer::newSaleRow(TickList& items, std::size_t index) {
  const ItemInfo item = items.infoOf(index);
  ItemRowTexts texts = usualRowTexts(item);
  if (item.isEquipment()) texts.describeCaption = GAME_TEXT.XIAOGUO;
  auto row = std::make_unique<ItemRow>(app, *this, item, texts);
  row->setName(items[index].uuid);

  constexpr Vec2 kCentre = ItemRow::kControlCentre;
  ui::CheckBox& box = row->addCheckBox(kCentre + Vec2{0, 30});
  box.setTicked(items.isTicked(index));
  // Stores the tick in the list that sale() reads later; the check box itself is never asked.
  box.onToggle([this, &items, index](bool ticked) {
    app.audioUtil.playEffect(GAME_SOUND.TOUCH_EFFECT);
    items.setTicked(index, ticked);
  });

  row->addLabel(GAME_TEXT.SHOUJIA, kCentre - Vec2{0, 12}, ItemRow::kCaptionColor).setFontSize(18);
  ui::Label& price = row->addLabel(std::to_string(items[index].sell()), kCentre + Vec2{14, -37});
  price.setName("price");
  auto& diamond = row->emplace<ui::Image>("zuanshi.png");
  diamond.setSize({26, 26});
  // Placed 16 left of the price's left edge, so the icon moves with the width of the number. The
  // price needs its text and position first.
  diamond.setPosition({price.bounds().x - 16, price.position().y});
  return row;
}

std::unique_ptr<ui::Widget> DepotLayer::newMaterialRow(const rules::MaterialStack& stack) {
  const ItemInfo item = itemInfoOf(stack.id);
  auto row = std::make_unique<ItemRow>(app, *this, item, usualRowTexts(item));
  auto& count = row->tile().emplace<ui::Label>(std::to_string(stack.num), "res/fonts/font1", 30);
  count.setName("num");
  // Anchored at its lower right corner, so a longer count grows to the left and stays clear of the
  // tile's right edge.
  count.setAnchor({1, 0});
  count.setPosition({row->tile().size().width - 10, 4});
  return row;
}

// Prices the ticked items and asks before selling them. With nothing of value ticked, no dialog
// opens.
void DepotLayer::sale() {
  std::vector<rules::SpareItem> chosen = pieces_.ticked();
  for (rules::SpareItem& resource : resources_.ticked()) chosen.push_back(std::move(resource));
  const std::int64_t totalDiamond = rules::saleValue(chosen);
  if (totalDiamond <= 0) return;

  // The dialog's handler owns its list of items, so what is sold is what was priced, whatever
  // happens to the ticks meanwhile. The total is computed above because the move empties `chosen`.
  auto confirm = [this, chosen = std::move(chosen)] {
    rules::sell(app.dataUser, chosen);
    stage().send(kRefreshDiamondEvent);
    // Runs after the sale, so that the sold items drop out of the lists and the count falls.
    showStock();
  };
  add(PubDialog::newSellDialog(app, totalDiamond, std::move(confirm)), kOverlayZ);
}

// Having exactly the price is enough for the purchase dialog; with less, the dialog about missing
// diamonds opens instead.
void DepotLayer::offerExpansion() {
  add(app.dataUser.getDiamond() >= kDepotExpansionPrice
          ? PubDialog::newKuoChongZDialog(app, [this] { increaseDepotMaxCapacityCall(); })
          : PubDialog::newXZBZDialog(app, GAME_TEXT.LJKC, kDepotExpansionPrice, Currency::Diamonds),
      kExpansionDialogZ);
}

// The expansion changes the limit and not the contents, so the capacity text is redrawn and the
// lists and their ticks stay.
void DepotLayer::increaseDepotMaxCapacityCall() {
  buyDepotExpansion(app);
  showCapacity();
  stage().send(kRefreshDiamondEvent);
}

}  // namespace zenith
