/*
 * Looks up an item's quality in the table that fits its id, and orders item lists by it.
 */
#include "app/rules/QualityOrder.h"

#include "app/tables/dataProp.h"

namespace zenith::rules {

int qualityOf(ItemId item) {
  return isEquipment(item) ? dataProp::getPlayerEquip(equipmentIdOf(item)).value().quality
                           : dataProp::getProp(item).value().quality;
}

void sortByQuality(std::vector<ItemId>& items) {
  for (auto place = items.begin(); place != items.end(); ++place) {
    for (auto later = place + 1; later != items.end(); ++later) {
      // After each outer pass, place holds the best of what remained. Equals are not exchanged.
      if (qualityOf(*place) < qualityOf(*later)) std::iter_swap(place, later);
    }
  }
}

}  // namespace zenith::rules
