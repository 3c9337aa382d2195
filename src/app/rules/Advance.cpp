/*
 * Turns a piece into its successor in three steps: `planAdvance` gathers the recipe, the result
 * and the inputs, `judge` weighs that plan without changing anything, and `upgradeSuccessful` pays
 * and rewrites the record. `upgradeble` and `upgrade` share the first two steps, so a preview and
 * the real advance give the same answer for the same profile. A plan points at depot records, so
 * it has to be made anew once the depot has changed.
 */
#include "app/rules/Advance.h"

#include <algorithm>
#include <tuple>

#include "app/rules/Tasks.h"

namespace zenith::rules {
namespace {

// Without a recipe the piece becomes its own successor, which `judge` reads as the top grade. The
// materials are still filled in, by quality: 5 gives 13, 14 and 15.
AdvanceRecipe recipeOf(const EquipSetting& piece) {
  if (const auto recipe = dataProp::getEquimentUp(piece.id)) return *recipe;
  // Like every top row, it names the three materials of its own quality.
  const ItemId lastMaterial = 3 * piece.quality;
  return {.id = piece.id,
          .level = piece.maxLevel,
          .afterID = piece.id,
          .material1 = piece.id,
          .material2 = lastMaterial - 2,
          .material3 = lastMaterial - 1,
          .material4 = lastMaterial};
}

// Compares level first and experience second; of equal copies the first in the depot's order wins.
// The target is excluded by its uuid, and without another copy the result is null.
const EquipRecord* findSpareCopy(DataUser& profile, const EquipRecord& target, int equipmentId) {
  const EquipRecord* least = nullptr;
  for (const EquipRecord* piece : profile.getDepotEquiment()) {
    if (piece->id != equipmentId || piece->uuid == target.uuid) continue;
    if (!least || std::tie(piece->level, piece->experience) < std::tie(least->level, least->experience)) {
      least = piece;
    }
  }
  return least;
}

AdvanceVerdict judge(const DataUser& profile, const EquipRecord& target, const AdvancePlan& plan,
                     Payment payment) {
  using enum AdvanceVerdict;
  if (target.id >= plan.recipe.afterID) return TopGrade;
  if (target.level < plan.recipe.level) return LevelTooLow;
  // The one-key way asks for diamonds alone, so missing inputs or coins do not stop it.
  if (payment == Payment::OneKey) return profile.getDiamond() < plan.oneKeyDiamonds ? DiamondsShort : Allowed;
  if (!plan.hasAllInputs()) return InputMissing;
  if (profile.getDiamond() < plan.recipe.diamond) return DiamondsShort;
  return profile.getCoins() < plan.recipe.coins ? CoinsShort : Allowed;
}

// The one-key way returns early and leaves the copy and the materials in the depot. The other way
// dereferences them unchecked, so it relies on `judge` having found them all.
void pay(DataUser& profile, const AdvancePlan& plan, Payment payment) {
  if (payment == Payment::OneKey) return profile.increaseDiamond(-plan.oneKeyDiamonds);
  profile.increaseDiamond(-plan.recipe.diamond);
  profile.increaseCoins(-plan.recipe.coins);
  profile.sellEquipment(plan.spareCopy->uuid);
  for (const auto& material : plan.materials) profile.sellMaterial(material.held->uuid);
}

void upgradeSuccessful(DataUser& profile, EquipRecord& target, const AdvancePlan& plan, Payment payment) {
  pay(profile, plan, payment);
  target.id = plan.after.id;
  target.level = plan.after.minLevel;
  target.experience = 0;
  target.attack = plan.after.initAttack;
  // Comes last so that the save includes the payment and the changed record.
  countTowardDailyTasks(profile, TaskType::Advance);  // Writes the whole profile.
}

}  // namespace

bool AdvancePlan::hasAllInputs() const {
  return spareCopy &&
         std::ranges::all_of(materials, [](const Material& each) { return each.held != nullptr; });
}

AdvancePlan planAdvance(DataUser& profile, const EquipRecord& target) {
  // An id that is not in the equipment table makes `value` throw.
  const EquipSetting setting = dataProp::getPlayerEquip(target.id).value();
  const AdvanceRecipe recipe = recipeOf(setting);
  const std::vector<DepotItem*> stock = profile.getDepotMaterial();
  const auto material = [&](ItemId id) -> AdvancePlan::Material {
    const auto found = std::ranges::find(stock, id, &DepotItem::id);
    return {id, found == stock.end() ? nullptr : *found};
  };
  return {.recipe = recipe,
          .after = dataProp::getPlayerEquip(recipe.afterID).value(),
          .oneKeyDiamonds = setting.onekeyUpdradeDiamond,
          .spareCopy = findSpareCopy(profile, target, recipe.material1),
          .materials = {material(recipe.material2), material(recipe.material3), material(recipe.material4)}};
}

AdvanceVerdict upgradeble(DataUser& profile, const EquipRecord& target, Payment payment) {
  return judge(profile, target, planAdvance(profile, target), payment);
}

AdvanceVerdict upgrade(DataUser& profile, EquipRecord& target, Payment payment) {
  const AdvancePlan plan = planAdvance(profile, target);
  const AdvanceVerdict verdict = judge(profile, target, plan, payment);
  if (verdict == AdvanceVerdict::Allowed) upgradeSuccessful(profile, target, plan, payment);
  return verdict;
}

}  // namespace zenith::rules
