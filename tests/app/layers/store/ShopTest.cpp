/*
 * Buys from the shop and the coin exchange through their real buttons, and compares what is shown,
 * owned and left over with the tables. Goods and offers are read from those tables, so the tests
 * don't depend on particular prices. Amounts are set to the exact price or one below it, to pin
 * the limit on both sides. Rows are scrolled into view before they are tapped, and a dialog left
 * open would cover the controls the next step needs.
 */
#include <fmt/core.h>

#include "app/layers/common/ItemInfo.h"
#include "app/rules/Purchases.h"
#include "engine/ui/ListView.h"
#include "support/MenuTest.h"

namespace zenith {
namespace {

class ShopTest : public MenuTest {
 protected:
  // Opens the shop at its first goods in that currency, and returns them.
  ShopEntry openShopAt(bool inDiamonds) {
    tap("btn_shop");
    const std::vector<ShopEntry> entries = rules::shopEntries();
    // The table must hold goods in both currencies, as the result is dereferenced without a check.
    // The distance from the start doubles as the row number, so the list has to keep the table's
    // order.
    const auto entry = std::ranges::find(entries, inDiamonds, rules::costsDiamonds);
    get<ui::ListView>("ListView_8").scrollToRow(entry - entries.begin());
    return *entry;
  }
  void buy(const ShopEntry& entry) { tapAndSettle(fmt::format("goods{}/action", entry.id)); }

  // Translates the stored pieces into shop item ids, in depot order, so that they compare directly
  // with an entry's goodsID. Materials and resources are not included.
  std::vector<ItemId> ownedGoods() {
    std::vector<ItemId> goods;
    for (const EquipRecord* piece : profile().getDepotEquiment()) {
      goods.push_back(itemIdOfEquipment(piece->id));
    }
    return goods;
  }
};

TEST_F(ShopTest, EveryRowShowsItsGoodsAndPriceAndItsTileOpensTheDetails) {
  tap("btn_shop");
  std::size_t index = 0;
  for (const ShopEntry& entry : rules::shopEntries()) {
    get<ui::ListView>("ListView_8").scrollToRow(index++);
    const std::string row = fmt::format("goods{}/", entry.id);
    const ItemInfo item = itemInfoOf(entry.goodsID);
    EXPECT_EQ(text(row + "name"), item.name);
    EXPECT_EQ(text(row + "price"), entry.diamond > 0 ? fmt::format("Diamonds: {}", entry.diamond)
                                                     : fmt::format("Coins: {}", entry.coins));

    tapAndSettle(row + "tile");
    EXPECT_EQ(text("Image_12/Label_27_0_1_2"), item.name);
    // The details have to be closed again before the next row can be reached.
    tapAndSettle("Image_12/Button_1");
  }
  // After the loop index equals the number of entries, so the id after it must be absent from the
  // table. This catches entries that shopEntries() leaves out.
  EXPECT_FALSE(dataProp::getShop(static_cast<int>(index) + 1));
}

TEST_F(ShopTest, DiamondGoodsSellOnePieceAPressDownToTheLastDiamond) {
  const ShopEntry entry = openShopAt(true);
  const std::int64_t coins = profile().getCoins();
  setDiamonds(entry.diamond - 1);
  buy(entry);
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_37));
  tapAndSettle("xingzuanbuzu_0/Button_1");
  EXPECT_TRUE(has("xingzuanbuzu_0") && !has("chongzhi"))
      << "nothing sells diamonds, so confirming does nothing";
  EXPECT_EQ(profile().getDiamond(), entry.diamond - 1);
  tap("Button_10");

  // Exactly two pieces' worth: two presses must give two pieces and end at zero.
  setDiamonds(std::int64_t{2} * entry.diamond);
  buy(entry);
  buy(entry);
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_21));
  EXPECT_EQ(text("label_diamonds"), "0");

  restart();
  EXPECT_THAT(ownedGoods(), testing::ElementsAre(entry.goodsID, entry.goodsID));
  EXPECT_EQ(profile().getDiamond(), 0);
  EXPECT_EQ(profile().getCoins(), coins);
}

TEST_F(ShopTest, ACoinShortfallLeadsThroughTheExchangeToThePurchase) {
  const ShopEntry entry = openShopAt(false);
  const CoinsOffer offer = dataLevel::getCoinsConf().front();
  // One coin short, with just enough diamonds for the first offer. The exchange then leaves the
  // price minus one plus the offer's coins, because nothing is bought along the way.
  setCoins(entry.coins - 1);
  setDiamonds(offer.diamond);
  buy(entry);
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_38));

  tap("xingzuanbuzu_0/Button_1");
  tap("offer1/Button_1");
  EXPECT_EQ(text("label_diamonds"), "0");
  EXPECT_EQ(profile().getCoins(), entry.coins - 1 + offer.coins);
  tap("chongzhi/Button_1");
  tap("Button_10");
  EXPECT_THAT(ownedGoods(), testing::IsEmpty());

  // Back to the exact price, so that the label reaching 0 shows the whole price was taken.
  setCoins(entry.coins);
  buy(entry);
  EXPECT_THAT(ownedGoods(), testing::ElementsAre(entry.goodsID));
  EXPECT_EQ(text("label_coins"), "0");
}

TEST_F(ShopTest, TheExchangeNamesThePriceThatIsShortAndNeitherAnswerBuys) {
  // The offers are numbered from 1 on screen, so index 1 is the row called offer2.
  const CoinsOffer offer = dataLevel::getCoinsConf().at(1);
  setCoins(0);
  setDiamonds(offer.diamond - 1);
  tap("btn_addcoins");
  EXPECT_EQ(text("offer2/Label_6"), std::to_string(offer.coins));
  EXPECT_EQ(text("offer2/Label_9"), std::to_string(offer.diamond));

  // Here confirming closes the dialog just as cancelling does, unlike in the shop, where it stays
  // open after a confirm.
  for (const char* answer : {"xingzuanbuzu_0/Button_1", "Button_10"}) {
    tapAndSettle("offer2/Button_1");
    EXPECT_TRUE(shows(fmt::format("Need {} diamonds", offer.diamond)));
    tapAndSettle(answer);
    EXPECT_FALSE(has("xingzuanbuzu_0"));
  }
  EXPECT_EQ(profile().getCoins(), 0);
  EXPECT_EQ(profile().getDiamond(), offer.diamond - 1);
}

TEST_F(ShopTest, EachSheetCoversTheBarAndTheBackKeyLeadsHomeFromAnyPage) {
  // The first pair is spelled out so that the compiler can deduce the list's type; the other
  // braces follow it.
  for (const auto& [button, layout] :
       {std::pair{"btn_shop", "shangcheng"}, {"btn_task", "renwu"}, {"btn_addcoins", "chongzhi"}}) {
    SCOPED_TRACE(layout);
    app().enterLotteryScene();
    tap(button);
    ASSERT_TRUE(has(layout));
    // Stamina is full, so a tap that got through to the bar would bring up TEXT_19.
    tap("btn_addvits");
    EXPECT_FALSE(shows(GAME_MSG_TEXT.TEXT_19));

    back();
    waitFor("bar_top");
    EXPECT_FALSE(has(layout));
    EXPECT_FALSE(has("treasure_hunt"));
  }
}

}  // namespace
}  // namespace zenith
