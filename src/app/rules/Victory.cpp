#include "app/rules/Victory.h"

#include <algorithm>

#include "app/rules/QualityOrder.h"

namespace zenith::rules {
namespace {

constexpr std::array kEliteStages{8, 15, 18, 25, 28, 35, 38, 45, 48};
constexpr std::array kBossStages{4, 11, 21, 31, 41, 51};

void grantItem(DataUser& profile, ItemId item) {
  if (isMaterial(item)) profile.gift_addMaterial(item);
  if (isResource(item)) profile.gift_addResource(item);
  if (isEquipment(item)) profile.gift_addEquipment(equipmentIdOf(item));
}

// A crystal is worth a coin, but three stars pay only once a level.
int payCoins(DataUser& profile, const BattleResult& result, int stars) {
  if (stars == kMostStars) {
    const LevelRecord* record = profile.findLevel(result.id);
    if (record && record->state) return 0;
    profile.setLevelsState(result.id, true);
  }
  profile.increaseCoins(result.num);
  return result.num;
}

TaskPatch dailyWinOn(int level, const TaskProgress& tasks) {
  if (std::ranges::count(kEliteStages, level) > 0) return {.task52_n = tasks.task52.num + 1};
  if (std::ranges::count(kBossStages, level) > 0) return {.task53_n = tasks.task53.num + 1};
  return {.task51_n = tasks.task51.num + 1};
}

}  // namespace

int starsForLife(double percentLeft) {
  if (percentLeft >= 80) return kMostStars;
  return percentLeft > 30 ? 2 : 1;
}

std::vector<ItemId> rollDrops(const LevelInfo& level, engine::Random& random) {
  std::vector<ItemId> drops;
  for (const DropEntry& entry : level.prop) {
    if (entry.propProbability > random.fraction()) drops.push_back(entry.propID);
  }
  std::ranges::stable_partition(drops, isEquipment);
  if (std::ssize(drops) > level.leaveLimit) drops.resize(level.leaveLimit);
  sortByQuality(drops);
  return drops;
}

Spoils grantVictory(DataUser& profile, const BattleResult& result, engine::Random& random) {
  const LevelInfo level = dataLevel::getLevelInfo(result.id).value();
  Spoils spoils{.stars = starsForLife(result.hp), .drops = rollDrops(level, random)};
  for (const ItemId item : spoils.drops) grantItem(profile, item);
  spoils.coins = payCoins(profile, result, spoils.stars);
  profile.passLevel(result.id, spoils.stars);
  profile.increaseEnergy(-level.engine);
  profile.increaseLevelTime(result.id);
  profile.setTask(dailyWinOn(result.id, profile.getTask()));
  return spoils;
}

}  // namespace zenith::rules
