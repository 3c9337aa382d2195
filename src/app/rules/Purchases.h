// The shop and the exchange of diamonds for coins. A purchase is saved at once; one that the player cannot
// afford returns false and changes nothing.
#pragma once

#include <vector>

#include "app/tables/dataLevel.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataUser.h"

namespace zenith::rules {

// The shop's rows in order, but for any whose goods do not exist.
std::vector<ShopEntry> shopEntries();

constexpr bool costsDiamonds(const ShopEntry& entry) { return entry.diamond > 0; }
constexpr int priceOf(const ShopEntry& entry) { return costsDiamonds(entry) ? entry.diamond : entry.coins; }

// Buys one of the goods, however full the depot is.
bool buyGoods(DataUser& profile, const ShopEntry& entry);
bool buyCoins(DataUser& profile, const CoinsOffer& offer);

}  // namespace zenith::rules
