/*
 * Answers questions about levels by putting together rows of the plan, boss and balance tables.
 * The lookups by level id first check that the id has a plan and give nothing otherwise.
 * getLeaveChild takes a row number instead, which comes from the plan that getLevelLeave returns.
 */
#include "app/tables/dataLevel.h"

#include "app/tables/datas/Balance.h"
#include "app/tables/datas/Bosses.h"
#include "app/tables/datas/GameList.h"
#include "app/tables/datas/LevelRewards.h"

namespace zenith::dataLevel {
namespace {

constexpr int kMostDrops = 4;

struct Admission {
  int stamina;
  int winsPerDay;
};

// A full day of wins on one level costs 60 stamina here, and 48 on an elite or a boss level.
constexpr Admission kNormalLevel{.stamina = 6, .winsPerDay = 10};
constexpr Admission kEliteLevel{.stamina = 8, .winsPerDay = 6};
constexpr Admission kBossLevel{.stamina = 12, .winsPerDay = 4};

constexpr auto CoinsConf =
    std::to_array<CoinsOffer>({{.diamond = 10, .coins = 10000}, {.diamond = 30, .coins = 36000}});

}  // namespace

int getLevelCnt() { return datas::kLevelCount; }

std::optional<LevelScript> getLevel(int id) {
  const datas::LevelPlan* plan = datas::planOf(id);
  if (plan == nullptr) return std::nullopt;
  return datas::scriptOf(*plan);
}

std::optional<LevelInfo> getLevelInfo(int id) {
  const datas::LevelPlan* plan = datas::planOf(id);
  if (plan == nullptr) return std::nullopt;
  const datas::BossPlan* boss = datas::bossOf(id);
  // A boss without a caption does not make a boss level: the level gets no boss texture and is
  // priced as elite or normal.
  const bool showsBoss = boss != nullptr && !boss->caption.empty();
  // The boss test comes first, so a captioned boss on an elite level costs 12 stamina and not 8.
  const Admission admission = showsBoss ? kBossLevel : datas::isEliteLevel(id) ? kEliteLevel : kNormalLevel;
  LevelInfo info{.id = id,
                 .name = plan->name,
                 .information = plan->briefing,
                 .engine = admission.stamina,
                 .enemyPower = datas::enemyPowerAt(id),
                 .timeLimit = admission.winsPerDay,
                 .leaveLimit = kMostDrops,
                 .prop = datas::dropsOf(id),
                 .condition = datas::starsToOpen(id)};
  if (showsBoss) {
    info.bossTexture = "x101";
    info.bossInfo = boss->caption;
  }
  return info;
}

std::optional<PickupPlan> getLevelLeave(int id) {
  if (datas::planOf(id) == nullptr) return std::nullopt;
  return datas::LevelLeave(id);
}

std::optional<PickupSpread> getLeaveChild(int row) { return datas::LeaveChild(row); }

std::optional<SpecialWaveSet> getSpecialWave(int id) {
  if (datas::planOf(id) == nullptr) return std::nullopt;
  return datas::specialWavesOf(id);
}

std::vector<CoinsOffer> getCoinsConf() { return {CoinsConf.begin(), CoinsConf.end()}; }

}  // namespace zenith::dataLevel
