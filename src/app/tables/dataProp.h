// The catalogue: everything that the player can own, and what it costs to get and to grow. A key without a
// row gives nothing.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/tables/Equipment.h"
#include "app/tables/ItemId.h"
#include "app/tables/RewardKind.h"

namespace zenith {

// A material, a resource, the bomb or the shield. The last two have only an id, texts and a quality.
struct ItemSetting {
  ItemId id = 0;
  std::string_view name;
  int type = 0;  // 1 to 3: picks the icon.
  int quality = 1;
  int experience = 0;  // What a resource gives in a consolidation.
  int sell = 0;        // Diamonds that the depot pays for a resource.
  int pay = 0;
  std::string_view describe;
};

// What it takes to go from one equipment level to the next.
struct UpgradeStep {
  int id = 0;  // The level.
  std::array<int, kTopQuality> experiences{};
  std::array<int, kTopQuality> prices{};

  // At the top of the quality's band: the experience that a full piece holds.
  constexpr int experience(int quality) const { return experiences.at(quality - 1); }
  // Coins for the whole of that experience.
  constexpr int price(int quality) const { return prices.at(quality - 1); }
};

// What it takes to gain a star.
struct AdvanceRecipe {
  int id = 0;
  int level = 0;      // The level that the piece must have reached.
  int afterID = 0;    // What it becomes; its own id at the top of its line.
  int material1 = 0;  // The equipment id of the spare piece that is consumed.
  ItemId material2 = 0;
  ItemId material3 = 0;
  ItemId material4 = 0;
  int coins = 0;
  int diamond = 0;
};

struct ShopEntry {
  int id = 0;
  ItemId goodsID = 0;
  int diamond = 0;
  int coins = 0;  // The price when `diamond` is 0.
};

// The treasure hunt draws a grade, then a prize of that grade. The shares of each list add up to 1.
struct LotteryGrade {
  int quality = 0;
  double probability = 0;
};

struct LotteryPrize {
  int quality = 0;
  int id = 0;  // An equipment id.
  double probability = 0;
};

using LotteryPrizes = std::map<int, std::vector<LotteryPrize>>;  // By quality.

// A battle pick-up's name and nominal worth. The battle has its own figures and does not consult these.
struct RewardSetting {
  RewardKind id = R_STAR1;
  std::string_view RM;  // The name.
  std::optional<int> coins;
  std::optional<int> defenceTime;  // Seconds of shield.
  std::optional<double> addHP;     // A share of the fighter's life.
};

namespace dataProp {

std::optional<EquipSetting> getPlayerEquip(int id);
std::optional<ItemSetting> getProp(ItemId id);
std::optional<UpgradeStep> getUpgrade(int level);
// Bodies 37 to 39 have no recipe.
std::optional<AdvanceRecipe> getEquimentUp(int id);
// The shop's rows count from 1, without gaps.
std::optional<ShopEntry> getShop(int id);
LotteryPrizes getLottery();
std::vector<LotteryGrade> getLottery2();
// By `RewardKind`.
std::optional<RewardSetting> getReward(int id);

}  // namespace dataProp
}  // namespace zenith
