/*
 * Gives copies of catalogue rows, most of them found by number through rowById. The two lottery
 * lists are handed over whole, with the prizes grouped by quality so that a drawn grade leads
 * straight to its prizes.
 */
#include "app/tables/dataProp.h"

#include <algorithm>

#include "app/tables/datas/Catalogue.h"
#include "app/tables/datas/Rows.h"

namespace zenith::dataProp {

std::optional<EquipSetting> getPlayerEquip(int id) { return datas::rowById(datas::PEquip(), id); }
std::optional<UpgradeStep> getUpgrade(int level) { return datas::rowById(datas::UpgradeConf(), level); }
std::optional<AdvanceRecipe> getEquimentUp(int id) { return datas::rowById(datas::EquimentUpConf(), id); }
std::optional<ShopEntry> getShop(int id) { return datas::rowById(datas::ShopConf(), id); }
std::optional<RewardSetting> getReward(int id) { return datas::rowById(datas::RewardConf(), id); }

std::optional<ItemSetting> getProp(ItemId id) {
  const auto items = datas::PropConf();
  const auto item = std::ranges::find(items, id, &ItemSetting::id);
  if (item == items.end()) return std::nullopt;
  return *item;
}

LotteryPrizes getLottery() {
  LotteryPrizes prizes;
  // Indexing creates a quality's list at its first prize, so a quality without prizes has no key
  // at all.
  for (const LotteryPrize& prize : datas::Lottery()) prizes[prize.quality].push_back(prize);
  return prizes;
}

std::vector<LotteryGrade> getLottery2() {
  const auto grades = datas::Lottery2();
  return {grades.begin(), grades.end()};
}

}  // namespace zenith::dataProp
