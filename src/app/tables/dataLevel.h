// The levels: their wave scripts, settings, drops and pick-up plans; and the coin exchange's offers.
// Level ids run from 1 to getLevelCnt(). Every lookup returns a copy that the caller may change.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "app/tables/RewardKind.h"

namespace zenith {

struct WaveSpawn {
  int positionID = 0;  // a SpawnPoint
  int time = 0;        // ticks from the start of the wave
  int enemyID = 0;

  bool operator==(const WaveSpawn&) const = default;
};

struct Wave {
  std::vector<WaveSpawn> spawns;
  // Both are absent in special waves, whose enemies fight with the plain figures of their rows.
  std::optional<double> hpFactor;
  std::optional<double> bulletAttackFactor;
  int wid = 0;  // position in its script or set, from 1

  bool operator==(const Wave&) const = default;
};

struct LevelScript {
  int sceneID = 1;
  std::vector<Wave> waves;

  // On a level that ends in a boss, that boss.
  int bossID() const { return waves.back().spawns.front().enemyID; }
};

// Extra waves that some battles of a level take in.
struct SpecialWaveSet {
  std::vector<Wave> wave;
  double probability2 = 0;  // the chance that a battle uses them
};

struct DropEntry {
  int propID = 0;  // an item id, 1 to 69
  double propProbability = 0;

  bool operator==(const DropEntry&) const = default;
};

struct LevelInfo {
  int id = 0;
  std::string_view name;
  std::string_view information;
  int engine = 0;  // stamina that a win costs
  int enemyPower = 0;
  int timeLimit = 0;   // wins a day
  int leaveLimit = 0;  // most drops a win
  std::vector<DropEntry> prop;
  int condition = 0;                            // stars needed to open the level
  std::optional<std::string_view> bossTexture;  // marks a boss level
  std::optional<std::string_view> bossInfo;     // the boss's caption
};

// For each kind of pick-up, the PickupSpread row that says how many the level's enemies carry.
struct PickupPlan {
  std::array<int, kRewardKinds.size()> prop{};

  int rowOf(RewardKind kind) const { return prop.at(kind - R_STAR1); }
};

struct PickupSpread {
  int num = 0;  // in the whole level
  int min = 0;  // fewest and most on one enemy
  int max = 0;

  bool operator==(const PickupSpread&) const = default;
};

struct CoinsOffer {
  int diamond = 0;
  int coins = 0;

  bool operator==(const CoinsOffer&) const = default;
};

namespace dataLevel {

int getLevelCnt();
std::optional<LevelScript> getLevel(int id);
std::optional<LevelInfo> getLevelInfo(int id);
std::optional<PickupPlan> getLevelLeave(int id);
std::optional<PickupSpread> getLeaveChild(int row);
std::optional<SpecialWaveSet> getSpecialWave(int id);
std::vector<CoinsOffer> getCoinsConf();

}  // namespace dataLevel
}  // namespace zenith
