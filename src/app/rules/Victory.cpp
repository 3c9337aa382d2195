/*
 * Settles a won battle. grantVictory turns the remaining life into stars, rolls the drops, and
 * then books items, coins, the level record, stamina and the daily count on the profile. The stars
 * are needed first, as they decide whether coins are paid.
 */
#include "app/rules/Victory.h"

#include <algorithm>

#include "app/rules/Depot.h"
#include "app/rules/QualityOrder.h"
#include "app/rules/Tasks.h"

namespace zenith::rules {
namespace {

// A crystal is worth a coin, but three stars pay only once a level.
int payCoins(DataUser& profile, const BattleResult& result, int stars) {
  // Wins with fewer stars pay every time and leave the mark unset, so the first three-star win
  // still pays after them.
  if (stars == kMostStars) {
    const LevelRecord* record = profile.findLevel(result.id);
    if (record && record->state) return 0;
    profile.setLevelsState(result.id, true);
  }
  profile.increaseCoins(result.num);
  return result.num;
}

}  // namespace

// 80 percent gives three stars, 79 gives two, and exactly 30 gives one.
int starsForLife(double percentLeft) {
  if (percentLeft >= 80) return kMostStars;
  return percentLeft > 30 ? 2 : 1;
}

std::vector<ItemId> rollDrops(const LevelInfo& level, engine::Random& random) {
  std::vector<ItemId> drops;
  for (const DropEntry& entry : level.prop) {
    if (entry.propProbability > random.fraction()) drops.push_back(entry.propID);
  }
  // Equipment goes in front so that the cut hits other items first. With a limit of 2, a material,
  // a piece of equipment and another material leave the equipment and the first material.
  std::stable_partition(drops.begin(), drops.end(), isEquipment);
  if (std::ssize(drops) > level.leaveLimit) drops.resize(level.leaveLimit);
  sortByQuality(drops);
  return drops;
}

Spoils grantVictory(DataUser& profile, const BattleResult& result, engine::Random& random) {
  // An unknown level throws here, before the profile is touched.
  const LevelInfo level = dataLevel::getLevelInfo(result.id).value();
  Spoils spoils{.stars = starsForLife(result.hp), .drops = rollDrops(level, random)};
  for (const ItemId item : spoils.drops) grantItem(profile, item);
  spoils.coins = payCoins(profile, result, spoils.stars);
  profile.passLevel(result.id, spoils.stars);
  profile.increaseEnergy(-level.engine);
  profile.increaseLevelTime(result.id);
  countTowardDailyTasks(profile, dataTask::stageTypeOf(result.id));
  return spoils;
}

}  // namespace zenith::rules
