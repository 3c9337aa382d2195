// Enemies, bosses and boss parts as the battle builds them, and the screen geometry of their paths.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/Launcher.h"
#include "app/tables/RewardKind.h"
#include "engine/base/Geometry.h"

namespace zenith {

// One row of the enemy table. Speeds are points a tick.
struct EnemyRow {
  int id = 0;
  double hp = 0;
  double attack = 0;  // damage to a fighter that rams it
  float scale = 1;
  float rate = 0;                 // cruising speed
  std::optional<float> initRate;  // entry speed
  std::optional<int> initTime;    // ticks from the entry speed to the cruising speed
  int regionID = 1;
  int traceid = 1;
  int textureid = 1;
  std::string weaponids;  // launcher ids joined by ";"
  std::string laserids;   // beam ids joined by ";"
  std::optional<int> leaveid;
  bool isDisappear = false;  // true: its bullets fly on after its death; false: they fade
  int hpBar = 0;
};

// An enemy's beam. Times are ticks.
struct EnemyLaserSpec {
  int id = 0;
  float scaleX = 1;
  float x = 0;
  float y = 0;
  int firstShootTime = 0;  // before the first warning
  int shootFrequence = 0;  // rest after a beam
  int delay = 0;           // how long the beam stays on
  std::string_view texture = "l4";
  int quantity = 2;  // frames
  double attack = 200000;
};

struct EnemyDrop {
  int id = 0;  // of its list
  RewardKind rewardID = R_STAR1;
  double rewardProbability = 0;
};

struct EnemyTexture {
  int id = 0;
  std::string_view texture;  // "x" and a number
};

enum class TraceShape { Rectangle = 1, Triangle, InvertedTriangle, Bounce, Straight };

struct EnemyTrace {
  int id = 0;
  TraceShape shape = TraceShape::Straight;
  float distance = 0;  // loops: the inset from the region's edges
  float angle = 0;     // straight lines: the heading
};

// A row joined with everything that it names.
struct EnemyRecord : EnemyRow {
  std::vector<Launcher> weapon;
  std::vector<EnemyLaserSpec> laser;
  std::vector<EnemyDrop> leave;
  EnemyTexture texture;
  EnemyTrace trace;
};

// (x1, y1) is the top-left corner and (x2, y2) the bottom-right one, so y1 > y2.
struct PathRegion {
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
};

using SpawnPoint = engine::Vec2;

namespace dataEnemy {

std::optional<EnemyRecord> getEnemy(int id);
// Regions 1 to 18.
std::optional<PathRegion> getRegion(int id, engine::Size screen);
// Points 1 to 8 rise along the left side, 9 to 16 cross the top, 17 to 24 fall along the right side.
std::optional<SpawnPoint> getPosition(int id, engine::Size screen);

}  // namespace dataEnemy
}  // namespace zenith
