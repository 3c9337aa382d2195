/*
 * Moves goods between the player's balance, slots and depot through `DataUser`. A `SpareItem` is a
 * copy that names its depot entry by uuid, and its id decides which table gives its values and
 * which call removes it. Lists of them are therefore snapshots, to be fetched again after the
 * depot has changed.
 */
#include "app/rules/Depot.h"

#include <algorithm>

#include "app/tables/dataProp.h"

namespace zenith::rules {

// The uuid and the tag stay where they are, so the slot keeps its record and just the contents
// trade places. The slot is not compared with the piece's kind; the caller has to match them.
bool equip(DataUser& profile, Slot slot, EquipRecord& piece) {
  if (piece.tag == EquipTag::Equipped) return false;
  EquipRecord& equipped = profile.getEquipped(slot);
  std::swap(equipped.id, piece.id);
  std::swap(equipped.level, piece.level);
  std::swap(equipped.attack, piece.attack);
  std::swap(equipped.experience, piece.experience);
  profile.writePlayerData2File();
  return true;
}

// An id that fits none of these kinds gives nothing and reports nothing.
void grantItem(DataUser& profile, ItemId item) {
  if (isMaterial(item)) profile.gift_addMaterial(item);
  if (isResource(item)) profile.gift_addResource(item);
  if (isEquipment(item)) profile.gift_addEquipment(equipmentIdOf(item));
  if (item == kBombItem) profile.increaseBoomNum(1);
  if (item == kShieldItem) profile.increaseProtectNum(1);
}

// Equipment and resources live in separate tables, and an id missing from its table makes `value`
// throw.
int SpareItem::experience() const {
  return isEquipment(id) ? dataProp::getPlayerEquip(equipmentIdOf(id)).value().experience
                         : dataProp::getProp(id).value().experience;
}

int SpareItem::sell() const {
  return isEquipment(id) ? dataProp::getPlayerEquip(equipmentIdOf(id)).value().sell
                         : dataProp::getProp(id).value().sell;
}

std::vector<SpareItem> sparePieces(DataUser& profile) {
  std::vector<SpareItem> items;
  for (const EquipRecord* piece : profile.getDepotEquiment()) {
    items.push_back({.uuid = piece->uuid, .id = itemIdOfEquipment(piece->id), .level = piece->level});
  }
  return items;
}

std::vector<SpareItem> spareResources(DataUser& profile) {
  std::vector<SpareItem> items;
  for (const DepotItem* resource : profile.getDepotResource()) {
    items.push_back({.uuid = resource->uuid, .id = resource->id});
  }
  return items;
}

// Pays nothing by itself: `sell` credits diamonds first, and a consolidation uses the items up.
// Whatever is not equipment is treated as a resource, so materials do not belong in the list.
void discard(DataUser& profile, std::span<const SpareItem> items) {
  for (const SpareItem& item : items) {
    if (isEquipment(item.id)) {
      profile.sellEquipment(item.uuid);
    } else {
      profile.sellResource(item.uuid);
    }
  }
}

std::int64_t saleValue(std::span<const SpareItem> items) {
  std::int64_t diamonds = 0;
  for (const SpareItem& item : items) diamonds += item.sell();
  return diamonds;
}

void sell(DataUser& profile, std::span<const SpareItem> items) {
  profile.increaseDiamond(static_cast<double>(saleValue(items)));
  discard(profile, items);
  profile.writePlayerData2File();
}

bool buyPiece(DataUser& profile, int equipmentId) {
  const int price = dataProp::getPlayerEquip(equipmentId).value().pay;
  // A balance equal to the price is enough.
  if (price > profile.getDiamond()) return false;
  profile.increaseDiamond(-price);
  profile.addEquipment(equipmentId);
  return true;
}

std::vector<MaterialStack> materialStacks(DataUser& profile) {
  std::vector<MaterialStack> stacks;
  for (const DepotItem* material : profile.getDepotMaterial()) {
    auto stack = std::ranges::find(stacks, material->id, &MaterialStack::id);
    // `insert` may move the vector's storage, so the iterator is taken anew from its result.
    // Stacks follow the first appearance in the depot: ids 9, 9, 7 give two of 9, then one of 7.
    // The order by quality thus comes from `getDepotMaterial`.
    if (stack == stacks.end()) stack = stacks.insert(stack, {.id = material->id});
    ++stack->num;
  }
  return stacks;
}

}  // namespace zenith::rules
