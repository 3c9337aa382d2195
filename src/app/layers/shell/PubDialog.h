// The dialogs that several screens share. Each function returns the dialog, already opening, for the caller
// to add where it likes.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/layers/common/ItemInfo.h"
#include "engine/Node.h"

namespace zenith {

class MyApp;

// In diamonds.
inline constexpr int kRevivePrice = 20;
inline constexpr int kStaminaPrice = 20;
inline constexpr int kSupplyPrice = 100;  // Of ten bombs or ten shields.
inline constexpr int kDepotExpansionPrice = 20000;

enum class Currency { Diamonds, Coins };

struct NormalDialogParam {
  // The first line, which also says what is offered: `TEXT_17` a revive, `TEXT_1` stamina, `TEXT_14` bombs,
  // `TEXT_16` shields, `TEXT_34` depot space; `TEXT_4` and `TEXT_5` warn of a full depot and a weak fighter.
  std::string_view str1;
  std::string_view str2;
  std::optional<int> money;    // The price shown.
  std::optional<int> diamond;  // The price shown without `money`, and the amount that a shortfall names.
  bool diamondImg = true;
  std::function<void()> handler;  // Runs when the offer is taken.
};

struct MassageDialogParam {
  std::string_view str;
  // "boom" or "protect" for the battle's shortfalls, which let it continue when they close.
  std::string_view tag;
  std::optional<int> diamond;  // The amount needed.
  bool isCoins = false;        // Confirming opens the exchange.
};

struct ConditionDialogParam {
  std::string str;
  int sum_s = 0;  // The player's stars, shown with a star condition.
};

namespace PubDialog {

using Dialog = std::unique_ptr<engine::Node>;
using Handler = std::function<void()>;

// An offer or a warning of two lines.
Dialog newNormalDialog(MyApp& app, NormalDialogParam param);
// The stamina offer, as the top bar and the briefings make it.
Dialog newStaminaOffer(MyApp& app);
// The shortfall prompt. Only its cancel button closes it.
Dialog newMassageDialog(MyApp& app, const MassageDialogParam& param);
// The shortfall dialog that names an amount. Both buttons close it; confirm runs the handler, if any.
Dialog newXZBZDialog(MyApp& app, std::string_view message, std::int64_t amount, Currency currency,
                     Handler handler = {});
Dialog newConditionDialog(MyApp& app, const ConditionDialogParam& param);
Dialog newSellDialog(MyApp& app, std::int64_t diamond, Handler handler);
// The confirmation of a depot expansion.
Dialog newKuoChongZDialog(MyApp& app, Handler handler);
// `handler` runs on confirm, `handler2` after either button.
Dialog QuitDialog(MyApp& app, Handler handler, Handler handler2);
// The information popups of a piece of equipment, of another item, and of whichever of the two it is.
Dialog newShowInfoDialog(MyApp& app, const ItemInfo& info);
Dialog newShowRMInfoDialog(MyApp& app, const ItemInfo& info);
Dialog newItemInfoDialog(MyApp& app, const ItemInfo& info);

}  // namespace PubDialog

// Takes the price, enlarges the depot, saves and says so. The caller has checked the diamonds.
void buyDepotExpansion(MyApp& app);

}  // namespace zenith
