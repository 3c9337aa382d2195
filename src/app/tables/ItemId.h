// The numbering that drops and the shop use for everything that can be owned: 1-15 materials, 16-30
// experience resources, 31-69 equipment (its own id + 30), 100 the bomb and 101 the shield.
#pragma once

namespace zenith {

using ItemId = int;

inline constexpr int kEquipmentCount = 39;
inline constexpr ItemId kBombItem = 100;
inline constexpr ItemId kShieldItem = 101;

constexpr ItemId itemIdOfEquipment(int equipmentId) { return equipmentId + 30; }
constexpr int equipmentIdOf(ItemId item) { return item - 30; }

constexpr bool isMaterial(ItemId item) { return item >= 1 && item <= 15; }
constexpr bool isResource(ItemId item) { return item >= 16 && item <= 30; }
constexpr bool isEquipment(ItemId item) {
  return item >= itemIdOfEquipment(1) && item <= itemIdOfEquipment(kEquipmentCount);
}

}  // namespace zenith
