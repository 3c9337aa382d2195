/*
 * Builds the game's small dialogs and hands each back to the caller, who adds it to a node. Each
 * starts as a PlainDialog on some layout; its labels are filled and its buttons given handlers
 * before it is returned. Prompts about missing money and the quit question share one layout
 * through newPrompt, and the two item descriptions share newInfo. Handlers can hold a plain
 * pointer to their dialog because they sit on its own buttons.
 */
#include "app/layers/shell/PubDialog.h"

#include <fmt/printf.h>

#include <array>

#include "app/layers/common/ItemTile.h"
#include "app/layers/common/Popup.h"
#include "app/rules/Text.h"
#include "app/sprites/BattleEvents.h"
#include "engine/ui/Button.h"

namespace zenith::PubDialog {
namespace {

using enum PopupStyle;

// A popup that is filled and wired from outside.
class PlainDialog : public Popup {
 public:
  PlainDialog(MyApp& app, std::string_view layout, std::string_view panelName, PopupStyle style)
      : Popup(app, layout, panelName, style) {}

  ui::Widget& widgets() { return panel; }
  void setText(std::string_view label, std::string_view text) { ui::setText(panel, label, text); }
  void onButton(std::string_view button, Handler handler) { onClick(panel.get(button), std::move(handler)); }

  void closeOn(std::string_view button, Handler handler = {}) {
    // The handler runs while the dialog is still open, and close follows. An empty handler makes
    // the button only close.
    onButton(button, [this, handler = std::move(handler)] {
      if (handler) handler();
      close();
    });
  }
};

constexpr std::string_view kPromptCancel = "Button_10";
constexpr std::string_view kPromptConfirm = "Button_1";

ui::Button& confirmOf(PlainDialog& prompt) { return prompt.widgets().get<ui::Button>(kPromptConfirm); }

std::unique_ptr<PlainDialog> newPrompt(MyApp& app, PopupStyle style, std::string_view title,
                                       std::string_view message, std::string_view needLine) {
  auto dialog = std::make_unique<PlainDialog>(app, "res/cui/newui/xingzuanbuzu_0", "Image_11", style);
  dialog->setText("Label_9", title);
  dialog->setText("Label_27_2_3", message);
  dialog->setText("Label_27_2_3_0", needLine);
  return dialog;
}

// The currency sets the title, the emblem and the unit; an amount of 50 in diamonds gives the line
// "Need 50 diamonds", and no amount leaves that line empty.
std::unique_ptr<PlainDialog> newShortfall(MyApp& app, PopupStyle style, std::string_view message,
                                          std::optional<std::int64_t> amount, Currency currency) {
  const bool coins = currency == Currency::Coins;
  auto dialog = newPrompt(app, style, coins ? GAME_MSG_TEXT.TEXT_38 : GAME_MSG_TEXT.TEXT_37, message,
                          amount ? fmt::format("Need {} {}", *amount, coins ? "coins" : "diamonds") : "");
  dialog->widgets().get<ui::Image>("emblem").setPicture(coins ? "short_of_coins.png"
                                                              : "short_of_diamonds.png");
  if (coins) confirmOf(*dialog).title().setText("Get coins");
  return dialog;
}

// Makes a panel lower; its children keep their distance from its top.
void cutOffFoot(Node& panel, float height) {
  // Positions count from the panel's lower edge. A child at y 350 in a panel 400 high is 50 below
  // the top; cutting 100 leaves 250 and 300, still 50 apart.
  panel.setSize({panel.size().width, panel.size().height - height});
  for (Node& child : panel.children()) child.setPosition(child.position() - Vec2{0, height});
}

std::unique_ptr<PlainDialog> newInfo(MyApp& app, std::string_view layout, const ItemInfo& info) {
  constexpr std::array<std::string_view, 5> kStars{"Image_5_0_0", "Image_5_1_0", "Image_5_2_0", "Image_5_3_0",
                                                   "Image_5_4"};
  auto dialog = std::make_unique<PlainDialog>(app, layout, "Image_12", PopupQuick);
  dialog->setText("Label_27_0_1_2", info.name);
  dialog->setText("Label_27_2_3_4", info.type);
  dialog->setText("Label_27_2_3", info.describe);
  showStars(dialog->widgets(), kStars, info.quality);
  showItemTile(dialog->widgets().get<ui::Image>("Image_2"), info);
  dialog->onButton("Button_1", [popup = dialog.get()] { popup->close(0.05f); });
  return dialog;
}

}  // namespace

Dialog newMassageDialog(MyApp& app, const MassageDialogParam& param) {
  auto dialog = param.isCoins ? newShortfall(app, PopupBounce, param.str, std::nullopt, Currency::Coins)
                              : newShortfall(app, PopupBounce, param.str, param.diamond, Currency::Diamonds);
  // The tag, or the message itself if there is no tag, decides what cancelling does to the battle.
  // It is kept as a view, so the text behind it must outlive the dialog.
  const std::string_view selector = param.tag.empty() ? param.str : param.tag;
  dialog->onButton(kPromptCancel, [&app, prompt = dialog.get(), selector] {
    prompt->removeFromParent();
    if (selector == GAME_TEXT.LJFH) command::send(app.stage, command::kGiveUp);
    if (selector == "boom" || selector == "protect") command::send(app.stage, command::kContinue);
  });
  // Confirm leads to the payment for coins and leaves the prompt open; for diamonds it does
  // nothing.
  dialog->onButton(kPromptConfirm, [&app, isCoins = param.isCoins] {
    if (isCoins) app.pay();
  });
  // Diamonds cannot be bought, so the button must not invite a press.
  if (!param.isCoins) {
    confirmOf(*dialog).setPicture("button_disabled.png");
    // The pressed state needs the picture too, or a press would still make the button look alive.
    confirmOf(*dialog).setStatePicture(ui::Button::State::Pressed, "button_disabled.png");
    confirmOf(*dialog).setTitleColor({150, 158, 176});
  }
  return dialog;
}

Dialog newXZBZDialog(MyApp& app, std::string_view message, std::int64_t amount, Currency currency,
                     Handler handler) {
  auto dialog = newShortfall(app, PopupZoom, message, amount, currency);
  dialog->closeOn(kPromptCancel);
  dialog->closeOn(kPromptConfirm, std::move(handler));
  return dialog;
}

Dialog newConditionDialog(MyApp& app, const ConditionDialogParam& param) {
  auto dialog = std::make_unique<PlainDialog>(app, "res/cui/newui/xingxingshubuzu", "Image_11", PopupBounce);
  dialog->setText("Label_27_2_3_1", rules::addLineFeedToStrBySize(param.str, 20));
  auto& starTotal = dialog->widgets().get<ui::Label>("Label_27_2_3");
  // TEXT_40 must hold one printf conversion for the star total. The line is filled in either case
  // but shown only for conditions that begin with TEXT_7.
  starTotal.setText(fmt::sprintf(GAME_MSG_TEXT.TEXT_40, param.sum_s));
  starTotal.setVisible(param.str.starts_with(GAME_MSG_TEXT.TEXT_7));
  dialog->widgets().get("Button_1").onTap([popup = dialog.get()] { popup->close(); });
  return dialog;
}

Dialog newSellDialog(MyApp& app, std::int64_t diamond, Handler handler) {
  auto dialog = std::make_unique<PlainDialog>(app, GAME_UI.N_SELL_DIALOG_UI, "Image_11_0", PopupQuick);
  dialog->setText("Label_27_2_3_1_0", fmt::sprintf(GAME_MSG_TEXT.TEXT_39, diamond));
  dialog->closeOn("Button_1");
  dialog->closeOn("Button_2_0");
  // Of the three buttons only this one runs the handler; the others just close.
  dialog->closeOn("Button_3_0", std::move(handler));
  return dialog;
}

Dialog newKuoChongZDialog(MyApp& app, Handler handler) {
  auto dialog =
      std::make_unique<PlainDialog>(app, "res/cui/newui/kuochongcangkudialog", "Image_11", PopupZoom);
  dialog->closeOn("Button_3_0");
  dialog->closeOn("Button_14");
  dialog->closeOn("Button_3", std::move(handler));
  return dialog;
}

Dialog QuitDialog(MyApp& app, Handler handler, Handler handler2) {
  auto dialog = newPrompt(app, PopupZoom, "sure quit?", "", "");
  // With no lines under it, the emblem takes their room.
  auto& emblem = dialog->widgets().get<ui::Image>("emblem");
  emblem.setPicture("power_off.png");
  emblem.setPosition(dialog->widgets().size().centre());
  emblem.setScale(1.4f);
  confirmOf(*dialog).title().setText("Quit");

  // handler2 is copied here because the next statement moves it away; swapping the two would hand
  // the cancel button a moved-from handler.
  dialog->closeOn(kPromptCancel, handler2);
  dialog->closeOn(kPromptConfirm, [handler = std::move(handler), handler2 = std::move(handler2)] {
    // Confirming runs both handlers, so handler2 follows either answer. Neither is tested for
    // being empty here, so callers must pass both.
    handler();
    handler2();
  });
  return dialog;
}

Dialog newShowInfoDialog(MyApp& app, const ItemInfo& info) {
  constexpr float kSkillHeight = 100;
  auto dialog = newInfo(app, GAME_UI.N_INFO_DIALOG_UI, info);
  dialog->setText("Label_27_2_3_4_0", info.level);
  dialog->setText("Label_18_2_4", info.valueCaption());
  dialog->setText("Label_27_2_3_5", info.attack);
  // newInfo has already filled in the description, so for a piece without a skill it is blanked
  // here and the panel shortened by the 100 units that the skill would take.
  if (info.skillId == 0) {
    dialog->widgets().get("Label_18_2").setVisible(false);
    dialog->setText("Label_27_2_3", " ");
    cutOffFoot(dialog->widgets(), kSkillHeight);
  }
  return dialog;
}

Dialog newShowRMInfoDialog(MyApp& app, const ItemInfo& info) {
  return newInfo(app, GAME_UI.N_RM_DIALOG_UI, info);
}

// Equipment gets the dialog with level and value lines; other items get just name, type,
// description, stars and tile.
Dialog newItemInfoDialog(MyApp& app, const ItemInfo& info) {
  return info.isEquipment() ? newShowInfoDialog(app, info) : newShowRMInfoDialog(app, info);
}

}  // namespace zenith::PubDialog
