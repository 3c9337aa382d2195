/*
 * Builds a row for each shop entry and passes its button to the purchase rules. A successful
 * purchase is followed by a message and fresh amounts in the top bar, a failed one by the
 * shortfall prompt. Rows are made in code at a fixed height, so the list is filled directly and
 * not from a row layout.
 */
#include "app/layers/store/ShopLayer.h"

#include <fmt/core.h>

#include "app/layers/common/ItemRow.h"
#include "app/layers/shell/PubDialog.h"
#include "app/layers/shell/Toast.h"
#include "app/layers/shell/TopLayer.h"
#include "app/layers/store/StoreSheet.h"
#include "app/rules/Purchases.h"

namespace zenith {
namespace {

constexpr Color kDiamondColor{134, 226, 255};

// Equipment on sale has no level of its own yet, so its row shows the range from lowest to highest
// and the initial attack. Every piece offered must have settings, since `value()` does not accept
// a missing one.
ItemRowTexts rowTexts(ItemId goods, const ItemInfo& item) {
  if (!isEquipment(goods)) return usualRowTexts(item);
  const EquipSetting piece = dataProp::getPlayerEquip(equipmentIdOf(goods)).value();
  return {.level = fmt::format("{}/{}", piece.minLevel, piece.maxLevel),
          .value = wholeText(piece.initAttack),
          .skillLevelCaption = GAME_TEXT.DENGJI,
          .describeCaption = item.hasSkill() ? GAME_TEXT.XIAOGUO : "",
          .describe = item.hasSkill() ? item.describe : GAME_TEXT.WU};
}

void addPrice(ItemRow& row, const ShopEntry& entry) {
  const bool inDiamonds = rules::costsDiamonds(entry);
  ui::Label& price = row.addLabel(
      fmt::format("{}: {}", inDiamonds ? GAME_TEXT.DIAMOND : GAME_TEXT.COINS, rules::priceOf(entry)),
      ItemRow::kControlCentre - Vec2{4, 30}, inDiamonds ? kDiamondColor : ItemRow::kPriceColor);
  price.setName("price");
  price.setFont(GAME_FNT.SS_FNT);
  price.setFitSize({140, 30});
}

class ShopLayer : public StoreSheet {
 public:
  explicit ShopLayer(MyApp& app) : StoreSheet(app, "res/cui/newui/shangcheng") {
    const std::vector<ShopEntry> entries = rules::shopEntries();
    list.setRows(entries.size(), ItemRow::kSize.height,
                 [this, entries](std::size_t index) { return newRow(entries[index]); });
  }

 private:
  std::unique_ptr<ui::Widget> newRow(const ShopEntry& entry) {
    const ItemInfo item = itemInfoOf(entry.goodsID);
    auto row = std::make_unique<ItemRow>(app, *this, item, rowTexts(entry.goodsID, item));
    row->setName(fmt::format("goods{}", entry.id));
    // This has to follow the row's construction, as it replaces the picture on an icon that
    // already exists.
    if (entry.goodsID == kBombItem) row->icon().setPicture("dazhao.png");
    addPrice(*row, entry);
    onClick(row->addButton(GAME_TEXT.GOUMAI, ItemRow::kControlCentre + Vec2{-4, 20}),
            [this, entry] { buy(entry); });
    return row;
  }

  void buy(const ShopEntry& entry) {
    if (rules::buyGoods(app.dataUser, entry)) return buyEnded(entry);
    // When coins are short, confirming the prompt leads to the exchange. For a diamond price the
    // flag stays false.
    add(PubDialog::newMassageDialog(app, {.str = GAME_TEXT.LJGM, .isCoins = !rules::costsDiamonds(entry)}));
  }

  void buyEnded(const ShopEntry& entry) {
    const int quality = itemInfoOf(entry.goodsID).quality;
    // Only goods of quality 2 or 3 are reported, each under its own event. Other purchases go
    // uncounted here.
    if (quality == 2) app.umengEvent(UMENG_EVENT_ID.EVENT_EQUIPMENT2);
    if (quality == 3) app.umengEvent(UMENG_EVENT_ID.EVENT_EQUIPMENT3);
    Toast::show(app, GAME_MSG_TEXT.TEXT_21, 1);
    TopLayer::fresh(app);
  }
};

}  // namespace

std::unique_ptr<Node> createShopLayer(MyApp& app) { return std::make_unique<ShopLayer>(app); }

}  // namespace zenith
