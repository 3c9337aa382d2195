/*
 * Answers the briefing's questions from the level's setting and the player's record, with
 * `recordAttempt` as the one function here that changes the profile.
 */
#include "app/rules/Attack.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/rules/QualityOrder.h"

namespace zenith::rules {

void recordAttempt(DataUser& profile, int level) {
  if (!profile.findLevel(level)) profile.insertLevel(level, {});
}

Refusal checkAttack(const LevelInfo& level, const DataUser& profile, const Attacker& attacker) {
  if (profile.getEnergy() < level.engine) return Refusal::Stamina;
  if (winsLeftToday(level, profile) == 0) return Refusal::WinsUsedUp;
  // Accepting the risk skips this test alone; a full depot still refuses the attack.
  if (attacker.combatPower < level.enemyPower && !attacker.acceptsWeakPower) return Refusal::WeakPower;
  if (profile.getPropCount() >= profile.getDepotMaxCapacity()) return Refusal::DepotFull;
  return Refusal::None;
}

// A level without a record counts as having no wins yet, and a count above the limit gives 0.
int winsLeftToday(const LevelInfo& level, const DataUser& profile) {
  const LevelRecord* record = profile.findLevel(level.id);
  return std::max(0, level.timeLimit - (record ? record->time : 0));
}

std::vector<ItemId> shownDrops(const std::vector<DropEntry>& drops, engine::Log& log) {
  std::vector<ItemId> items;
  for (const DropEntry& drop : drops) {
    const ItemId item = drop.propID;
    if (!isMaterial(item) && !isResource(item) && !isEquipment(item)) {
      // Bad ids are logged even after the four places are filled. Sorting follows the choice, so
      // these are the list's first four, not its best four.
      log.write(fmt::format("drop id {} is no item", item));
    } else if (items.size() < kShownDropCount && std::ranges::find(items, item) == items.end()) {
      items.push_back(item);
    }
  }
  sortByQuality(items);
  return items;
}

}  // namespace zenith::rules
