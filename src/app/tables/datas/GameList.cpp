/*
 * Turns a level's plan into timed lists of spawns. The squads of a wave are laid out slot by slot,
 * mirrored where needed and resolved through enemyId to rows of the enemy table, and the finished
 * waves are numbered in order. If the level has a boss, it gets a last wave of its own. Bonus
 * waves of couriers are built with the same helpers, but not for elite levels or for boss levels
 * after the first.
 */
#include "app/tables/datas/GameList.h"

#include <algorithm>
#include <utility>

#include "app/tables/datas/Balance.h"
#include "app/tables/datas/Bosses.h"

namespace zenith::datas {
namespace {

// Ticks.
constexpr int kLevelLeadIn = 90;
constexpr int kWaveLeadIn = 30;
constexpr int kSquadGap = 70;
constexpr int kBossLeadIn = 60;

constexpr int kBossPoint = 12;
constexpr double kSpecialWaveChance = 0.5;

// Swaps 9 with 16, 12 with 13 and 8 with 17, as each pair adds up to 25.
constexpr int oppositePoint(int point) { return 25 - point; }
constexpr bool isOnTheRight(int point) { return point > oppositePoint(point); }

std::vector<WaveSpawn> spawnsOf(const WavePlan& plan, int chapter, int leadIn) {
  // Written-out spawns keep their own ticks and enemy ids; the lead-in counts only for squads.
  std::vector<WaveSpawn> spawns(plan.writtenOut.begin(), plan.writtenOut.end());
  int start = leadIn;
  for (const Squad& squad : std::span(plan.squads).first(plan.size)) {
    for (const Slot& slot : squad.slots) {
      const int point = squad.flipped ? oppositePoint(slot.point) : slot.point;
      // The side decides, not the flip: a Cross slot at 8 flipped to 17 is on the right and so
      // takes the mirrored route.
      const Path path = isOnTheRight(point) ? Path{slot.route}.flipped() : Path{slot.route};
      spawns.push_back(
          {.positionID = point, .time = start + slot.tick, .enemyID = enemyId(chapter, squad.role, path)});
    }
    // Relies on a squad's last slot being its latest. After a lead-in of 30, a pair arrives at 30
    // and the next squad starts at 100.
    start = spawns.back().time + kSquadGap;
  }
  return spawns;
}

void append(std::vector<Wave>& waves, Wave wave) {
  wave.wid = static_cast<int>(waves.size()) + 1;
  waves.push_back(std::move(wave));
}

// A file of ships from each of the points.
Wave files(int enemy, std::initializer_list<int> points, std::initializer_list<int> ticks) {
  Wave wave;
  for (const int tick : ticks) {
    for (const int point : points) wave.spawns.push_back({point, tick, enemy});
  }
  return wave;
}

std::vector<Wave> courierRun(int level) {
  const Wave leftPairs = files(20001, {9, 10, 11, 12}, {60, 72});
  const Wave middlePairs = files(20001, {11, 12, 13, 14}, {60, 72});
  const Wave threes = files(20013, {8, 7, 6}, {60, 72, 84});
  if (level == 1) return {leftPairs, middlePairs, threes, middlePairs};
  if (level == 2) return {threes, threes, middlePairs, threes};

  using namespace formations;
  constexpr std::array kShapes{vee, flank, diamonds, saltire, stairs, jaws, lanes, slash, chalice};
  std::vector<Wave> waves;
  for (int i = 0; i < 4; ++i) {
    // Takes four neighbours from the list, wrapping round: 7 gives slash, chalice, vee and flank,
    // all flipped because 7 is odd.
    const WavePlan plan = kShapes.at((level + i) % kShapes.size())(Flyer::Courier);
    waves.push_back({.spawns = spawnsOf(level % 2 == 0 ? plan : flip(plan), chapterOf(level), kWaveLeadIn)});
  }
  return waves;
}

}  // namespace

LevelScript scriptOf(const LevelPlan& plan) {
  const int chapter = chapterOf(plan.id);
  const WaveFactors factors = waveFactorsAt(plan.id);
  LevelScript script{.sceneID = static_cast<int>(chapters().at(chapter - 1).scene)};
  for (const WavePlan& wave : plan.waves) {
    append(script.waves,
           {.spawns = spawnsOf(wave, chapter, script.waves.empty() ? kLevelLeadIn : kWaveLeadIn),
            .hpFactor = factors.life,
            .bulletAttackFactor = factors.bulletAttack});
  }
  // A boss's rows are made for its own level.
  if (const BossPlan* boss = bossOf(plan.id)) {
    append(script.waves,
           {.spawns = {{kBossPoint, kBossLeadIn, boss->id}}, .hpFactor = 1, .bulletAttackFactor = 1});
  }
  return script;
}

std::optional<SpecialWaveSet> specialWavesOf(int level) {
  // Boss and elite levels are long enough without them.
  if (isEliteLevel(level) || (level > 1 && bossOf(level) != nullptr)) return std::nullopt;
  SpecialWaveSet set{.probability2 = kSpecialWaveChance};
  // append numbers these waves from 1, apart from those of the main script.
  for (Wave& wave : courierRun(level)) append(set.wave, std::move(wave));
  return set;
}

}  // namespace zenith::datas
