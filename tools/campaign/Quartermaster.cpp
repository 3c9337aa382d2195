/*
 * Spends what the profile holds between battles so that combat power grows. refit drives the rest:
 * it claims tasks and draws treasure, then repeats rounds of equipping, advancing, feeding and,
 * while power is short, paying diamonds, until a round brings no growth. pieceToGrow names the one
 * piece per slot that advancing, feeding and buying work on, so that they share a target. worthOf
 * spends nothing and rates a level's drops by those same targets.
 */
#include "campaign/Quartermaster.h"

#include <algorithm>

#include "app/rules/Advance.h"
#include "app/rules/Consolidation.h"
#include "app/rules/Purchases.h"
#include "app/rules/Tasks.h"
#include "app/rules/TreasureHunt.h"

namespace zenith::campaign {
namespace {

using rules::Payment;
using rules::SpareItem;

// canSpare holds this many back from treasure draws and one-key payments; findCoins does not check
// it, so the reserve is there for coins.
constexpr int kDiamondsKeptForCoins = 120;
// A missing input of an advance counts for this much experience.
constexpr double kWorthOfAnInput = 100000;

EquipSetting settingOf(int equipmentId) { return dataProp::getPlayerEquip(equipmentId).value(); }

// Without a recipe the id comes back unchanged, which is how endsItsLine knows the last grade.
int nextGradeOf(int equipmentId) {
  const auto recipe = dataProp::getEquimentUp(equipmentId);
  return recipe ? recipe->afterID : equipmentId;
}

bool endsItsLine(int equipmentId) { return nextGradeOf(equipmentId) == equipmentId; }

// The attack at the top of its line.
double potentialOf(int equipmentId) {
  while (!endsItsLine(equipmentId)) equipmentId = nextGradeOf(equipmentId);
  // The id is now that of the last grade, so every grade of a line has the same potential. fodder
  // relies on this to tell whether two pieces share a line.
  const EquipSetting top = settingOf(equipmentId);
  return equipAttack(top, top.maxLevel);
}

// A piece with a future is worth a small step back.
double meritOf(const EquipRecord* piece) {
  // Attack 100 with a potential of 1000 scores 300 and beats attack 250 with a potential of 200,
  // which scores 290.
  return equipAttack(settingOf(piece->id), piece->level) + 0.2 * potentialOf(piece->id);
}

bool isFull(const EquipRecord& piece) { return rules::LevelBand(piece).isMaxLevel(rules::progressOf(piece)); }

std::int64_t experienceToTop(const EquipRecord& piece) {
  return rules::LevelBand(piece).remainingToTop(rules::progressOf(piece));
}

// The depot without the pieces that are worth keeping: a copy for each advance ahead, and two of a better
// line.
std::vector<SpareItem> fodder(DataUser& profile) {
  std::vector<SpareItem> food = rules::spareResources(profile);
  std::map<int, int> kept;
  for (SpareItem& spare : rules::sparePieces(profile)) {
    const int id = equipmentIdOf(spare.id);
    const Slot slot = *std::ranges::find(kSlots, settingOf(id).kind, kindOf);
    const int equippedId = profile.getEquipped(slot).id;
    // Relies on ids rising along a line: a copy of the equipped grade or a later one is still of
    // use, unless the line ends there.
    const bool isAhead = potentialOf(id) == potentialOf(equippedId) && id >= equippedId && !endsItsLine(id);
    const int wanted = potentialOf(id) > potentialOf(equippedId) ? 2 : isAhead ? 1 : 0;
    // Copies are counted per id before the comparison: with one wanted, the first stays and the
    // second becomes food; with none wanted, even the first goes.
    if (++kept[id] > wanted) food.push_back(std::move(spare));
  }
  return food;
}

}  // namespace

void Quartermaster::refit(double wantedPower) {
  claimTasks();
  huntTreasure();
  // claimTasks also runs after the last round, so what the growth has earned is collected before
  // the next battle.
  for (bool hasGrown = true; hasGrown; claimTasks()) {
    for (const Slot slot : kSlots) equipBest(slot);
    // One growth step a round: any_of stops at the first slot that advances, feeding is tried only
    // if none did, and diamonds only if feeding failed too. The next round then equips again
    // before anything else grows.
    hasGrown = std::ranges::any_of(kSlots, [this](Slot slot) { return advance(slot); }) || feedWeakest() ||
               (profile_.getCombatPower() < wantedPower && buyGrowth());
  }
}

void Quartermaster::claimTasks() {
  // A task can pay several times in a row, so each is claimed until the answer is no longer Paid.
  for (const rules::Task task : rules::taskList(profile_)) {
    while (rules::claimTask(profile_, task) == rules::Claim::Paid) continue;
  }
}

// Once a day, when the task pays half of the price back.
void Quartermaster::huntTreasure() {
  const bool isDue = rules::statusOf(profile_, rules::Task::TreasureHunt).state == rules::TaskState::NotDone;
  if (isDue && (canSpare(rules::kDrawPrice) || rules::isDrawFree(app_.store))) {
    rules::drawTreasure(profile_, app_.store, app_.stage.random());
  }
}

// The slot must have at least one piece, since std::ranges::max has no answer for an empty range.
void Quartermaster::equipBest(Slot slot) {
  rules::equip(profile_, slot, *std::ranges::max(profile_.getAll(slot), {}, meritOf));
}

// Once the equipped piece can grow no more, a better line is raised in the depot until it overtakes it.
EquipRecord& Quartermaster::pieceToGrow(Slot slot) const {
  EquipRecord& equipped = profile_.getEquipped(slot);
  if (!endsItsLine(equipped.id) || !isFull(equipped)) return equipped;
  std::vector<EquipRecord*> heirs = profile_.getAll(slot);
  // The strict comparison drops the equipped piece itself and the rest of its line too.
  std::erase_if(heirs,
                [&](const EquipRecord* piece) { return potentialOf(piece->id) <= potentialOf(equipped.id); });
  return heirs.empty() ? equipped : *std::ranges::max(heirs, {}, meritOf);
}

// The shop's cheapest pieces are worth buying as the spare copy.
bool Quartermaster::advance(Slot slot) {
  EquipRecord& piece = pieceToGrow(slot);
  if (rules::upgradeble(profile_, piece, Payment::Normal) == rules::AdvanceVerdict::InputMissing) {
    for (const ShopEntry& entry : rules::shopEntries()) {
      // Buys only when this entry is the single thing missing; with two inputs short the coins
      // would not yet lead to an advance. The list is made anew for each entry, so a filled gap
      // stops further purchases.
      if (!rules::costsDiamonds(entry) && missingInputs(slot) == std::vector{entry.goodsID}) {
        rules::buyGoods(profile_, entry);
      }
    }
  }
  // Asked again, because a purchase above may have supplied the input and used up coins.
  if (rules::upgradeble(profile_, piece, Payment::Normal) == rules::AdvanceVerdict::CoinsShort) {
    findCoins(rules::planAdvance(profile_, piece).recipe.coins);
  }
  return rules::upgrade(profile_, piece, Payment::Normal) == rules::AdvanceVerdict::Allowed;
}

// One item, to the piece with the lowest level: the largest that it has room for, or else the smallest.
bool Quartermaster::feedWeakest() {
  EquipRecord* weakest = nullptr;
  for (const Slot slot : kSlots) {
    EquipRecord& piece = pieceToGrow(slot);
    if (!isFull(piece) && (!weakest || piece.level < weakest->level)) weakest = &piece;
  }
  if (!weakest) return false;
  std::vector<SpareItem> food = fodder(profile_);
  // An heir lies in the depot and may be listed as a surplus copy, so it must not be fed to
  // itself.
  std::erase_if(food, [&](const SpareItem& item) { return item.uuid == weakest->uuid; });
  if (food.empty()) return false;

  std::ranges::stable_sort(food, {}, &SpareItem::experience);
  const auto tooLarge = std::ranges::upper_bound(food, experienceToTop(*weakest), {}, &SpareItem::experience);
  // With items of 100, 300 and 500 and room for 350, tooLarge points at 500 and 300 is taken. With
  // room for 50 it points at the first, so 100 is taken although part of it is wasted.
  const std::span meal(tooLarge == food.begin() ? tooLarge : tooLarge - 1, 1);
  findCoins(rules::previewConsolidation(*weakest, meal).coinsDue());
  return rules::consolidate(profile_, *weakest, Payment::Normal, meal) == rules::ConsolidateOutcome::Done;
}

// The one-key ways: to fill the piece that lacks most experience or, when all are full, to advance one.
bool Quartermaster::buyGrowth() {
  const auto lack = [this](Slot slot) { return experienceToTop(pieceToGrow(slot)); };
  EquipRecord& emptiest = pieceToGrow(std::ranges::max(kSlots, {}, lack));
  if (!isFull(emptiest)) {
    // While this piece has room, a price out of reach or a refusal ends the attempt; one-key
    // advances are not tried instead.
    return canSpare(settingOf(emptiest.id).onekeyConsolidateDiamond) &&
           rules::consolidate(profile_, emptiest, Payment::OneKey) == rules::ConsolidateOutcome::Done;
  }
  return std::ranges::any_of(kSlots, [this](Slot slot) {
    EquipRecord& piece = pieceToGrow(slot);
    return canSpare(settingOf(piece.id).onekeyUpdradeDiamond) &&
           rules::upgrade(profile_, piece, Payment::OneKey) == rules::AdvanceVerdict::Allowed;
  });
}

bool Quartermaster::canSpare(int diamonds) const {
  return profile_.getDiamond() >= diamonds + kDiamondsKeptForCoins;
}

// Gives up quietly when a purchase is refused; callers learn of it from the verdict of the rule
// they call next.
void Quartermaster::findCoins(std::int64_t amount) {
  const CoinsOffer offer = dataLevel::getCoinsConf().front();
  while (profile_.getCoins() < amount && rules::buyCoins(profile_, offer)) continue;
}

std::vector<ItemId> Quartermaster::missingInputs(Slot slot) const {
  const EquipRecord& piece = pieceToGrow(slot);
  // So an empty result can also mean that the piece is not ready to advance, not just that
  // everything is held.
  if (endsItsLine(piece.id) || !isFull(piece)) return {};
  const rules::AdvancePlan plan = rules::planAdvance(profile_, piece);
  std::vector<ItemId> missing;
  if (!plan.spareCopy) missing.push_back(itemIdOfEquipment(plan.recipe.material1));
  for (const auto& material : plan.materials) {
    if (!material.held) missing.push_back(material.id);
  }
  return missing;
}

double Quartermaster::worthOf(const LevelInfo& level) const {
  double worth = 0;
  for (const auto& [item, chance] : level.prop) {
    for (const Slot slot : kSlots) {
      const EquipRecord& piece = pieceToGrow(slot);
      const bool isBetterLine = isEquipment(item) && settingOf(equipmentIdOf(item)).kind == kindOf(slot) &&
                                potentialOf(equipmentIdOf(item)) > potentialOf(piece.id);
      if (!isFull(piece)) {
        // Each growing slot adds its share: with four slots, a chance of 0.5 on 800 experience
        // adds 100 for each one, and the full 400 only if all four have room.
        if (isResource(item)) worth += chance * dataProp::getProp(item).value().experience / kSlots.size();
      } else if (endsItsLine(piece.id) ? isBetterLine : std::ranges::count(missingInputs(slot), item) > 0) {
        worth += chance * kWorthOfAnInput;
      }
    }
  }
  return worth;
}

}  // namespace zenith::campaign
