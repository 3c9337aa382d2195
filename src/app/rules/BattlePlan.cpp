/*
 * Settles the waves before the drops, because the drops are planned for the enemy count of the
 * finished script, special waves included.
 */
#include "app/rules/BattlePlan.h"

namespace zenith::rules {
namespace {

int enemyCountOf(const LevelScript& script) {
  int count = 0;
  for (const Wave& wave : script.waves) count += static_cast<int>(wave.spawns.size());
  return count;
}

}  // namespace

void insertSpecialWaves(LevelScript& script, const SpecialWaveSet& set, engine::Random& random) {
  const int waveCount = static_cast<int>(script.waves.size());
  if (waveCount < 2) return;
  const double draw = random.fraction();
  // Counts waves from 1, and the set goes in before that wave: with three waves, 2 puts it after
  // the first and 3 before the last.
  const int slot = random.between(2, waveCount);
  if (draw >= set.probability2) return;
  script.waves.insert(script.waves.begin() + (slot - 1), set.wave.begin(), set.wave.end());
}

// The last digit becomes the leading one, so neighbouring seconds give distant seeds: 1234567
// gives 765432 and 1234568 gives 865432. Zero or a negative time gives 0.
std::uint32_t battleSeed(std::int64_t unixSeconds) {
  std::uint32_t seed = 0;
  for (int digits = 0; digits < 6 && unixSeconds > 0; ++digits, unixSeconds /= 10) {
    seed = seed * 10 + static_cast<std::uint32_t>(unixSeconds % 10);
  }
  return seed;
}

BattlePlan planBattle(int level, int enemyPower, std::int64_t unixSeconds, engine::Random& random) {
  BattlePlan plan{.level = level, .enemyPower = enemyPower, .script = dataLevel::getLevel(level).value()};
  if (const auto special = dataLevel::getSpecialWave(level)) {
    insertSpecialWaves(plan.script, *special, random);
  }
  random.reseed(battleSeed(unixSeconds));
  plan.drops = planDrops(dataLevel::getLevelLeave(level).value(), enemyCountOf(plan.script), random);
  return plan;
}

}  // namespace zenith::rules
