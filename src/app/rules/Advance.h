// The advance: a piece at the top level of its grade becomes the next piece of its line, one star higher.
#pragma once

#include <array>

#include "app/rules/Payment.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataUser.h"

namespace zenith::rules {

// What advancing one piece takes and gives, and which of the inputs the depot holds just now.
struct AdvancePlan {
  struct Material {
    ItemId id = 0;
    const DepotItem* held = nullptr;
  };

  AdvanceRecipe recipe;
  EquipSetting after;  // The piece's own setting at the top of its line.
  int oneKeyDiamonds = 0;
  const EquipRecord* spareCopy = nullptr;  // Of several, the one that has grown least.
  std::array<Material, 3> materials;

  bool hasAllInputs() const;
};

// A piece without a recipe counts as the top of its line.
AdvancePlan planAdvance(DataUser& profile, const EquipRecord& target);

enum class AdvanceVerdict { Allowed, InputMissing, TopGrade, LevelTooLow, DiamondsShort, CoinsShort };

AdvanceVerdict upgradeble(DataUser& profile, const EquipRecord& target, Payment payment);

// When it is allowed: takes the price and the inputs, changes the target, which is a record of the profile,
// counts the daily tasks and saves. Any other verdict changes nothing.
AdvanceVerdict upgrade(DataUser& profile, EquipRecord& target, Payment payment);

}  // namespace zenith::rules
