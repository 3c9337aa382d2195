/*
 * Pairs each offered item with a tick at the same index, so ticked() can pick out the chosen items
 * in their original order.
 */
#include "app/layers/hangar/TickList.h"

namespace zenith {

// The ticks take their count from items_, which is declared first and therefore already filled.
TickList::TickList(std::vector<rules::SpareItem> items) : items_(std::move(items)), ticks_(items_.size()) {}

ItemInfo TickList::infoOf(std::size_t index) const {
  const rules::SpareItem& item = items_[index];
  return isEquipment(item.id) ? itemInfoOf(equipmentIdOf(item.id), item.level) : itemInfoOf(item.id);
}

std::vector<rules::SpareItem> TickList::ticked() const {
  std::vector<rules::SpareItem> chosen;
  for (std::size_t index = 0; index < items_.size(); ++index) {
    if (ticks_[index]) chosen.push_back(items_[index]);
  }
  return chosen;
}

}  // namespace zenith
