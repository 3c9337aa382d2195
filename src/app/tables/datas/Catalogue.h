// The tables behind dataProp, each in the order of its ids.
#pragma once

#include <span>

#include "app/tables/dataProp.h"

namespace zenith::datas {

std::span<const EquipSetting> PEquip();
std::span<const ItemSetting> PropConf();
std::span<const UpgradeStep> UpgradeConf();
std::span<const AdvanceRecipe> EquimentUpConf();
std::span<const ShopEntry> ShopConf();
std::span<const RewardSetting> RewardConf();

// In the order in which a draw walks them.
std::span<const LotteryPrize> Lottery();
std::span<const LotteryGrade> Lottery2();

}  // namespace zenith::datas
