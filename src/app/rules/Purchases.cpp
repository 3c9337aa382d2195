/*
 * Lists what the shop can sell, and exchanges the player's diamonds or coins for goods, or
 * diamonds for coins.
 */
#include "app/rules/Purchases.h"

#include "app/rules/Depot.h"

namespace zenith::rules {

std::vector<ShopEntry> shopEntries() {
  std::vector<ShopEntry> entries;
  // Ids must run from 1 without a gap, as the first missing row ends the list.
  for (int id = 1; const auto entry = dataProp::getShop(id); ++id) {
    if (isEquipment(entry->goodsID) || dataProp::getProp(entry->goodsID)) entries.push_back(*entry);
  }
  return entries;
}

bool buyGoods(DataUser& profile, const ShopEntry& entry) {
  // An entry with a diamond price is paid in diamonds alone; its coins are ignored.
  if ((costsDiamonds(entry) ? profile.getDiamond() : profile.getCoins()) < priceOf(entry)) return false;
  grantItem(profile, entry.goodsID);
  profile.writePlayerData2File();
  if (costsDiamonds(entry)) {
    profile.increaseDiamond(-entry.diamond);
  } else {
    profile.increaseCoins(-entry.coins);
  }
  return true;
}

bool buyCoins(DataUser& profile, const CoinsOffer& offer) {
  if (profile.getDiamond() < offer.diamond) return false;
  profile.increaseDiamond(-offer.diamond);
  profile.increaseCoins(offer.coins);
  return true;
}

}  // namespace zenith::rules
