// The campaign's difficulty and economy. Enemies are described in relative terms (seconds of fire, shares of
// the fighter's life); the curves in Balance.cpp turn those into figures for the player expected at a level.
#pragma once

#include "app/tables/datas/BulletPattern.h"

namespace zenith::datas {

inline constexpr int kLevelCount = 102;
inline constexpr int kChapterCount = 10;

// Chapters count from 1. They end at levels 11, 21 and so on; the last one at 102.
int chapterOf(int level);
int firstLevelOf(int chapter);
bool isEliteLevel(int level);

int enemyPowerAt(int level);
// The combat power of a player who has used the drops so far.
double expectedPowerAt(int level);
double experiencePerWinAt(int level);
int starsToOpen(int level);

// What an enemy's row is scaled to.
struct Strength {
  double lifePerSecond = 0;  // the life that lasts one second under the fighter's full fire
  double ram = 0;            // the damage of a collision
  Firepower firepower;
};

// The battle multiplies the bullets of most enemies by a factor for the gap in power, which this allows for.
Strength strengthAt(int level);
// A boss's second form is the exception: its bullets deal what their rows say.
Strength secondFormStrengthAt(int level);

// A chapter shares one set of enemy rows. The factors of a level's waves bring them to that level's strength.
struct WaveFactors {
  double life = 1;
  double bulletAttack = 1;
};

Strength chapterStrength(int chapter);
WaveFactors waveFactorsAt(int level);

}  // namespace zenith::datas
