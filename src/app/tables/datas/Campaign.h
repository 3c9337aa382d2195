// The campaign as it is written: ten chapters, and one short plan for each level. A level's boss, where it
// has one, follows its last wave (see Bosses.h).
#pragma once

#include <string_view>
#include <vector>

#include "app/tables/datas/Formations.h"

namespace zenith::datas {

enum class Backdrop { Orbit = 1, Clouds, Asteroids, Nebula, Ice, Station, Corona };

struct LevelPlan {
  int id = 0;
  std::string_view name;      // 22 characters at most
  std::string_view briefing;  // three lines of about 45
  std::vector<WavePlan> waves;
};

struct Chapter {
  Backdrop scene = Backdrop::Orbit;
  std::vector<LevelPlan> levels;
};

// In order of play.
const std::vector<Chapter>& chapters();
// Null for an id without a level.
const LevelPlan* planOf(int level);

// The three acts, each in its own file.
std::vector<Chapter> invasionChapters();
std::vector<Chapter> pursuitChapters();
std::vector<Chapter> reckoningChapters();

}  // namespace zenith::datas
