// Everything that is settled before a battle's first tick: its waves and what its enemies carry.
#pragma once

#include <cstdint>

#include "app/rules/DropPlan.h"

namespace zenith::rules {

struct BattlePlan {
  int level = 1;
  int enemyPower = 0;
  LevelScript script;
  DropAssignment drops;
};

// With the set's chance, puts its waves in at a random place: never first, and never after the last wave.
void insertSpecialWaves(LevelScript& script, const SpecialWaveSet& set, engine::Random& random);

// The last six digits of the time, read backwards.
std::uint32_t battleSeed(std::int64_t unixSeconds);

// Draws the special waves, reseeds `random` from the time and then draws the drops. The level must exist.
BattlePlan planBattle(int level, int enemyPower, std::int64_t unixSeconds, engine::Random& random);

}  // namespace zenith::rules
