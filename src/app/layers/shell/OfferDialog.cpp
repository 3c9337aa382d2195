// `PubDialog::newNormalDialog`: the offers that sell something for diamonds, and the briefing's two warnings.
#include "app/layers/common/Popup.h"
#include "app/layers/shell/PubDialog.h"
#include "app/layers/shell/Toast.h"
#include "app/layers/shell/TopLayer.h"
#include "app/rules/Text.h"
#include "app/sprites/BattleEvents.h"
#include "engine/ui/Button.h"

namespace zenith {
namespace {

constexpr int kSuppliesPerOffer = 10;
constexpr int kExpansionZ = 10000;

struct OfferWidgets {
  explicit OfferWidgets(ui::Widget& panel)
      : cancel(panel.get<ui::Button>("Button_2")),
        confirm(panel.get<ui::Button>("Button_3")),
        close(panel.get<ui::Button>("Button_1")),
        firstLine(panel.get<ui::Label>("Label_27_2_3_0")),
        secondLine(panel.get<ui::Label>("Label_27_2_3")),
        warning(panel.get<ui::Label>("Label_26_0")),
        price(panel.get<ui::Label>("Label_21")),
        diamondIcon(panel.get("Image_20")) {}
  ui::Button& cancel;
  ui::Button& confirm;
  ui::Button& close;
  ui::Label& firstLine;
  ui::Label& secondLine;
  ui::Label& warning;
  ui::Label& price;
  ui::Widget& diamondIcon;
};

// One popup for several offers, told apart by the text of their first line. A button press removes
// the popup, runs confirm, cancel or decline, and then refreshes the top layer. Confirm picks the
// purchase that belongs to the text; a purchase checks the price against the player's diamonds,
// charges them and runs the caller's handler.
class OfferDialog : public Popup {
 public:
  OfferDialog(MyApp& app, NormalDialogParam param)
      : Popup(app, "res/cui/newui/buchongxingdongli", "Panel_21/Panel_1", PopupStyle::PopupBounce),
        param_(std::move(param)),
        widgets_(panel) {
    showTexts();
    bind(widgets_.confirm, &OfferDialog::confirm);
    bind(widgets_.cancel, &OfferDialog::cancel);
    bind(widgets_.close, &OfferDialog::decline);
  }

 private:
  // str1 is both the line shown and the key to the dialog's behaviour: a caller that passes a text
  // other than those tested here gets a plain offer whose confirm button just runs the handler.
  bool is(std::string_view firstLine) const { return param_.str1 == firstLine; }
  bool sellsSupplies() const { return is(GAME_MSG_TEXT.TEXT_14) || is(GAME_MSG_TEXT.TEXT_16); }

  void showTexts() {
    // money takes precedence over diamond; for example, money 50 with diamond 20 shows 50. With
    // neither, the price is hidden.
    const std::optional<int> price = param_.money ? param_.money : param_.diamond;
    widgets_.price.setVisible(price.has_value());
    widgets_.price.setText(std::to_string(price.value_or(0)));
    widgets_.diamondIcon.setVisible(param_.diamondImg);
    widgets_.firstLine.setText(param_.str1);
    widgets_.secondLine.setText(param_.str2);

    if (is(GAME_MSG_TEXT.TEXT_4)) {
      showAsWarning(GAME_TEXT.ZLCK);
      retitle(widgets_.confirm, GAME_TEXT.YJKZ);
    } else if (is(GAME_MSG_TEXT.TEXT_5)) {
      showAsWarning(GAME_TEXT.TSZL);
    }
  }

  void showAsWarning(std::string_view cancelTitle) {
    retitle(widgets_.cancel, cancelTitle);
    widgets_.firstLine.setVisible(false);
    widgets_.warning.setText(rules::addLineFeedToStrBySize(param_.str1, 20));
    // The warning is taller than a first line, and there is no price under the second.
    widgets_.secondLine.setPosition({widgets_.secondLine.position().x, widgets_.price.position().y});
  }

  static void retitle(ui::Button& button, std::string_view title) {
    button.title().setFontSize(16);
    button.title().setText(title);
  }

  // Every answer closes the offer at once. Its parent stays known to the rest of the answer.
  void bind(ui::Button& button, void (OfferDialog::*answer)()) {
    onClick(button, [this, answer] {
      removeFromParent();
      (this->*answer)();
      // The refresh comes last, so that it follows whatever the answer did to the player's
      // diamonds and energy.
      TopLayer::fresh(app);
    });
  }

  void decline() {
    // Turning down a revival gives the battle up, while turning down supplies lets it go on.
    if (is(GAME_MSG_TEXT.TEXT_17)) command::send(stage(), command::kGiveUp);
    if (sellsSupplies()) command::send(stage(), command::kContinue);
  }

  // Differs from the close button in the two warnings, where the retitled cancel button also leads
  // to the depot or the plane page.
  void cancel() {
    decline();
    if (is(GAME_MSG_TEXT.TEXT_4)) app.enterDepotScene();
    if (is(GAME_MSG_TEXT.TEXT_5)) app.enterPlaneScene();
  }

  void confirm() {
    if (is(GAME_MSG_TEXT.TEXT_17)) return revive();
    if (is(GAME_MSG_TEXT.TEXT_1)) return refillStamina();
    if (sellsSupplies()) return buySupplies();
    if (is(GAME_MSG_TEXT.TEXT_4)) return offerExpansion();
    if (is(GAME_MSG_TEXT.TEXT_34)) return expandDepot();
    runHandler();
  }

  void revive() {
    // LJFH is also the key by which the cancel button of newMassageDialog sends kGiveUp, so a
    // player who cannot pay can still give up from that prompt.
    if (!canPay(kRevivePrice)) return showShortfall(GAME_TEXT.LJFH, 0);
    app.umengEvent(UMENG_EVENT_ID.EVENT_REVIVE);
    app.dataUser.increaseDiamond(-kRevivePrice);
    command::send(stage(), command::kRevive);
    runHandler();
  }

  void refillStamina() {
    if (!canPay(kStaminaPrice)) return showShortfall(GAME_MSG_TEXT.TEXT_20, 0);
    app.dataUser.increaseDiamond(-kStaminaPrice);
    // Adds just what is missing: with a maximum of 30 and 12 left, it would add 18.
    app.dataUser.increaseEnergy(static_cast<double>(kMaxEnergy - app.dataUser.getEnergy()));
    app.umengEvent(UMENG_EVENT_ID.EVENT_HP);
    Toast::show(app, GAME_MSG_TEXT.TEXT_32, 1);
    runHandler();
  }

  void buySupplies() {
    if (canPay(kSupplyPrice)) {
      app.dataUser.increaseDiamond(-kSupplyPrice);
      if (is(GAME_MSG_TEXT.TEXT_14)) {
        app.dataUser.increaseBoomNum(kSuppliesPerOffer);
        app.umengEvent(UMENG_EVENT_ID.EVENT_BOMB);
      } else {
        app.dataUser.increaseProtectNum(kSuppliesPerOffer);
        app.umengEvent(UMENG_EVENT_ID.EVENT_SHIELD);
      }
      Toast::show(app, GAME_MSG_TEXT.TEXT_21, 1);
      runHandler();
    }
    // Sent whether or not the purchase went through; a player with too few diamonds gets no prompt
    // and the battle goes on.
    command::send(stage(), command::kContinue);
  }

  // Confirming the warning buys nothing yet. It opens a second offer with TEXT_34, whose confirm
  // button runs expandDepot, and hands it the handler, which thus waits until the expansion is
  // paid for.
  void offerExpansion() {
    parent()->add(PubDialog::newNormalDialog(app, {.str1 = GAME_MSG_TEXT.TEXT_34,
                                                   .str2 = GAME_MSG_TEXT.TEXT_35,
                                                   .money = kDepotExpansionPrice,
                                                   .handler = param_.handler}),
                  kExpansionZ);
  }

  void expandDepot() {
    // buyDepotExpansion charges without looking at the balance, so the check belongs here.
    if (!canPay(kDepotExpansionPrice)) return showShortfall(GAME_MSG_TEXT.TEXT_36, kExpansionZ);
    buyDepotExpansion(app);
    runHandler();
  }

  bool canPay(int price) const { return app.dataUser.getDiamond() >= price; }

  void showShortfall(std::string_view message, int z) {
    parent()->add(PubDialog::newMassageDialog(app, {.str = message, .diamond = param_.diamond}), z);
  }

  void runHandler() const {
    if (param_.handler) param_.handler();
  }

  NormalDialogParam param_;
  OfferWidgets widgets_;
};

}  // namespace

PubDialog::Dialog PubDialog::newNormalDialog(MyApp& app, NormalDialogParam param) {
  return std::make_unique<OfferDialog>(app, std::move(param));
}

PubDialog::Dialog PubDialog::newStaminaOffer(MyApp& app) {
  return newNormalDialog(
      app, {.str1 = GAME_MSG_TEXT.TEXT_1, .str2 = GAME_MSG_TEXT.TEXT_2, .money = kStaminaPrice});
}

// Callers must have checked the balance. Capacity and charge are both changed before the file is
// written, so the saved data holds the two together.
void buyDepotExpansion(MyApp& app) {
  app.umengEvent(UMENG_EVENT_ID.EVENT_DEPOT);
  app.dataUser.increaseDepotMaxCapacity();
  app.dataUser.increaseDiamond(-kDepotExpansionPrice);
  app.dataUser.writePlayerData2File();
  Toast::show(app, GAME_MSG_TEXT.TEXT_11);
}

}  // namespace zenith
