/*
 * Lists the configured offers, one row each, and buys through the rules when a row's button is
 * pressed. Success rewrites the top bar, failure opens a dialog over the list, and the sheet stays
 * open in both cases.
 */
#include "app/layers/store/BuyDiamondLayer.h"

#include <fmt/core.h>

#include "app/layers/shell/PubDialog.h"
#include "app/layers/shell/TopLayer.h"
#include "app/layers/store/StoreSheet.h"
#include "app/rules/Purchases.h"

namespace zenith {
namespace {

class BuyDiamondLayer : public StoreSheet {
 public:
  explicit BuyDiamondLayer(MyApp& app) : StoreSheet(app, "res/cui/newui/chongzhi") {
    const std::vector<CoinsOffer> offers = dataLevel::getCoinsConf();
    setRowsFromLayout("res/cui/newui/chongzhi1", offers.size(),
                      [this, offers](ui::Widget& row, std::size_t index) {
                        row.setName(fmt::format("offer{}", index + 1));
                        showOffer(row, offers[index]);
                      });
  }

 private:
  void showOffer(ui::Widget& row, const CoinsOffer& offer) {
    row.get<ui::Label>("Label_6").setText(std::to_string(offer.coins));
    row.get<ui::Label>("Label_9").setText(std::to_string(offer.diamond));
    onClick(row.get("Button_1"), [this, offer] { buy(offer); });
  }

  void buy(const CoinsOffer& offer) {
    if (rules::buyCoins(app.dataUser, offer)) return TopLayer::fresh(app);
    // The dialog names the offer's full price, not the difference that the player lacks.
    add(PubDialog::newXZBZDialog(app, GAME_TEXT.LJGM, offer.diamond, Currency::Diamonds), kOverlayZ);
  }
};

}  // namespace

std::unique_ptr<Node> createBuyDiamondLayer(MyApp& app) { return std::make_unique<BuyDiamondLayer>(app); }

}  // namespace zenith
