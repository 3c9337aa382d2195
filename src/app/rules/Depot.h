// What moves into and out of the depot: equipping, selling and buying. Each of them saves the profile.
#pragma once

#include <span>

#include "app/tables/dataUser.h"

namespace zenith::rules {

// Puts a depot piece of the slot's kind into the slot. The two records exchange their contents, so `piece`
// then holds what was equipped. False, and nothing changes, for the equipped piece itself.
bool equip(DataUser& profile, Slot slot, EquipRecord& piece);

// Gives the player one of any item. It leaves the saving to the caller.
void grantItem(DataUser& profile, ItemId item);

// One depot entry that can be sold or fed to a piece: a piece of equipment or a resource.
struct SpareItem {
  std::string uuid;
  ItemId id = 0;
  int level = 0;  // Of a piece.

  int experience() const;  // What it gives in a consolidation, whatever its own level.
  int sell() const;        // In diamonds.
};

// In the depot's order.
std::vector<SpareItem> sparePieces(DataUser& profile);
std::vector<SpareItem> spareResources(DataUser& profile);
// Takes the items out of the depot; unlike the others here, it leaves the saving to the caller.
void discard(DataUser& profile, std::span<const SpareItem> items);

std::int64_t saleValue(std::span<const SpareItem> items);
void sell(DataUser& profile, std::span<const SpareItem> items);

// Buys a new piece for the depot at its showcase price. False, and nothing changes, when diamonds are short.
bool buyPiece(DataUser& profile, int equipmentId);

struct MaterialStack {
  ItemId id = 0;
  int num = 0;

  bool operator==(const MaterialStack&) const = default;
};

// One for each material that the depot holds, highest quality first.
std::vector<MaterialStack> materialStacks(DataUser& profile);

}  // namespace zenith::rules
