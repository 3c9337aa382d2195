#include "app/tables/datas/Balance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "app/tables/PowerFactors.h"

namespace zenith::datas {
namespace {

// A curve is a list of knots with straight lines between them; it is flat beyond its ends.
struct Knot {
  int level;
  double value;
};

double valueAt(std::span<const Knot> curve, int level) {
  const auto next = std::ranges::lower_bound(curve, level, {}, &Knot::level);
  if (next == curve.begin()) return curve.front().value;
  if (next == curve.end()) return curve.back().value;
  const Knot& last = *(next - 1);
  return std::lerp(last.value, next->value,
                   static_cast<double>(level - last.level) / (next->level - last.level));
}

// ---- The player

constexpr double kBestPower = 39800;  // four pieces at level 100

// The last levels' figures are far out of any equipment's reach, so that the gap in power tilts them alike
// for every player, and their enemies are lighter to make up for it.
constexpr auto kEnemyPower = std::to_array<Knot>({{1, 1500},
                                                  {3, 1800},
                                                  {4, 2000},
                                                  {6, 3600},
                                                  {11, 5400},
                                                  {21, 8000},
                                                  {31, 10500},
                                                  {51, 16600},
                                                  {71, 24400},
                                                  {81, 28000},
                                                  {96, 33000},
                                                  {97, 46000},
                                                  {102, 61730}});
constexpr auto kExpectedPower = std::to_array<Knot>({{1, 3600},
                                                     {4, 5300},
                                                     {11, 6900},
                                                     {21, 9500},
                                                     {31, 12000},
                                                     {51, 19000},
                                                     {71, 27200},
                                                     {96, 38000},
                                                     {97, kBestPower}});

// How combat power divides up when the four pieces grow together.
constexpr double kAttackPerPower = 0.176;
constexpr double kLifePerPower = 0.47;
// The wingmen's share of the attack is not touched by the gap in power; the rest is, and grows with pick-ups.
constexpr double kWingmanShare = 1.0 / 3;
constexpr double kPickupBonus = 1.15;

// ---- Difficulty

// Multiplies the life of every enemy, and so the length of the levels.
constexpr auto kToughness =
    std::to_array<Knot>({{1, 1.1}, {11, 1.05}, {25, 0.92}, {41, 0.95}, {61, 1.1}, {102, 1.15}});
// The share of the fighter's life that one plain bullet takes. Three stars allow a loss of 0.2.
constexpr auto kHitShare = std::to_array<Knot>({{1, 0.04}, {11, 0.08}, {31, 0.095}, {102, 0.125}});
constexpr double kHitsPerRam = 1.5;
constexpr auto kBulletSpeed = std::to_array<Knot>({{1, 0.85}, {4, 0.95}, {16, 1.02}, {51, 1.1}, {102, 1.22}});
constexpr auto kTempo = std::to_array<Knot>({{1, 0.8}, {4, 1.1}, {16, 1.25}, {51, 1.45}, {102, 1.8}});

constexpr std::array kEliteLevels{8, 15, 18, 25, 28, 35, 38, 45, 48};
constexpr WaveFactors kEliteFactors{.life = 1.1, .bulletAttack = 1.4};

// ---- Economy

constexpr auto kExperiencePerWin = std::to_array<Knot>(
    {{5, 4500}, {31, 6500}, {34, 8000}, {51, 13000}, {65, 18000}, {72, 24000}, {101, 34000}});
// A chapter opens to a player who has averaged this many stars.
constexpr double kStarsPerLevelToOpen = 1.5;

// ---- Chapters

// The level that a chapter's rows are measured at, and the factors of that level's waves.
struct Anchor {
  int level;
  WaveFactors factors;
};

constexpr std::array<Anchor, kChapterCount> kAnchors{
    {{4}, {16}, {24, {0.8, 0.8}}, {36}, {46}, {56}, {66}, {78, {0.92, 1.22}}, {86}, {95}}};

double hundredths(double value) { return std::round(value * 100) / 100; }

}  // namespace

int chapterOf(int level) { return std::clamp((level + 8) / 10, 1, kChapterCount); }

int firstLevelOf(int chapter) { return chapter == 1 ? 1 : chapter * 10 - 8; }

bool isEliteLevel(int level) { return std::ranges::binary_search(kEliteLevels, level); }

int enemyPowerAt(int level) { return 10 * static_cast<int>(std::lround(valueAt(kEnemyPower, level) / 10)); }

double expectedPowerAt(int level) { return valueAt(kExpectedPower, level); }

double experiencePerWinAt(int level) { return valueAt(kExperiencePerWin, level); }

int starsToOpen(int level) {
  return level == firstLevelOf(chapterOf(level)) ? static_cast<int>((level - 1) * kStarsPerLevelToOpen) : 0;
}

Strength secondFormStrengthAt(int level) {
  const double power = expectedPowerAt(level);
  const double factor = fighterDamageFactor(power, enemyPowerAt(level));
  const double damagePerSecond =
      power * kAttackPerPower * (kWingmanShare + (1 - kWingmanShare) * kPickupBonus * factor);
  const double hit = power * kLifePerPower * valueAt(kHitShare, level);
  return {.lifePerSecond = damagePerSecond * valueAt(kToughness, level),
          .ram = hit * kHitsPerRam,
          .firepower = {
              .hit = hit, .bulletSpeed = valueAt(kBulletSpeed, level), .tempo = valueAt(kTempo, level)}};
}

Strength strengthAt(int level) {
  Strength strength = secondFormStrengthAt(level);
  strength.firepower.hit /= enemyBulletFactor(expectedPowerAt(level), enemyPowerAt(level));
  return strength;
}

Strength chapterStrength(int chapter) {
  const Anchor& anchor = kAnchors.at(chapter - 1);
  Strength strength = strengthAt(anchor.level);
  strength.lifePerSecond /= anchor.factors.life;
  strength.firepower.hit /= anchor.factors.bulletAttack;
  return strength;
}

WaveFactors waveFactorsAt(int level) {
  const Strength wanted = strengthAt(level);
  const Strength rows = chapterStrength(chapterOf(level));
  const WaveFactors extra = isEliteLevel(level) ? kEliteFactors : WaveFactors{};
  return {.life = hundredths(extra.life * wanted.lifePerSecond / rows.lifePerSecond),
          .bulletAttack = hundredths(extra.bulletAttack * wanted.firepower.hit / rows.firepower.hit)};
}

}  // namespace zenith::datas
