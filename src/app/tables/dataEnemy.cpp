/*
 * Joins an enemy row with the launchers, beams, drops, texture and path that it names, and turns
 * region and point numbers into screen coordinates. getEnemy works on a copy of the row, so the
 * caller can change the result without touching the tables. The geometry is kept in shares of the
 * screen and scaled on each call, with y growing upward.
 */
#include "app/tables/dataEnemy.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "app/tables/Split.h"
#include "app/tables/datas/EnemyParts.h"
#include "app/tables/datas/Enemys.h"
#include "app/tables/datas/Rows.h"

namespace zenith::dataEnemy {
namespace {

// In shares of the screen's width and height.
constexpr auto kRegions = std::to_array<PathRegion>({
    {0, 0.9F, 0.5F, 0.7F},
    {0.25F, 0.9F, 0.75F, 0.7F},
    {0.5F, 0.9F, 1, 0.7F},
    {0, 0.9F, 1, 0.7F},
    {0, 0.7F, 0.5F, 0.5F},
    {0.25F, 0.7F, 0.75F, 0.5F},
    {0.5F, 0.7F, 1, 0.5F},
    {0, 0.7F, 1, 0.5F},
    {0, 0.5F, 0.5F, 0.3F},
    {0.25F, 0.5F, 0.75F, 0.3F},
    {0.5F, 0.5F, 1, 0.3F},
    {0, 0.5F, 1, 0.3F},
    {0, 0.9F, 0.5F, 0.6F},
    {0.5F, 0.9F, 1, 0.6F},
    {0, 0.6F, 0.5F, 0.3F},
    {0.5F, 0.6F, 1, 0.3F},
    {0, 0.9F, 1, 0.6F},
    {0, 0.6F, 1, 0.3F},
});

constexpr int kPointsPerEdge = 8;
constexpr float kSideMargin = 200;

// The middle of one of an edge's equal parts, as a share of the edge.
float middleOfPart(int part) { return (static_cast<float>(part) + 0.5F) / kPointsPerEdge; }

// The side points cover the upper three quarters of the screen.
float sideHeight(int part, engine::Size screen) {
  // The heights run from about 0.30 of the screen for part 0 to 0.95 for part 7.
  return screen.height * (0.25F + 0.75F * middleOfPart(part));
}

}  // namespace

std::optional<EnemyRecord> getEnemy(int id) {
  const auto row = datas::Enemys().find(id);
  if (row == datas::Enemys().end()) return std::nullopt;

  EnemyRecord record{row->second};
  for (const int launcherId : splitIds(record.weaponids)) {
    const auto launcher = datas::EBullets().find(launcherId);
    // An id without a row is skipped, so the enemy merely has fewer launchers.
    if (launcher != datas::EBullets().end()) record.weapon.push_back(launcher->second);
  }
  for (const int beamId : splitIds(record.laserids)) {
    if (const auto beam = datas::rowById(datas::ELasers, beamId)) record.laser.push_back(*beam);
  }
  // An enemy without a leaveid gets no drops, as an empty optional equals no number.
  std::ranges::copy_if(datas::ELeaves, std::back_inserter(record.leave),
                       [&](const EnemyDrop& drop) { return drop.id == record.leaveid; });
  // Textures and traces are read by position, so the row with id n must be the n-th of its table.
  record.texture = datas::ETextures.at(record.textureid - 1);
  record.trace = datas::ETraces.at(record.traceid - 1);
  return record;
}

std::optional<PathRegion> getRegion(int id, engine::Size screen) {
  if (id < 1 || id > std::ssize(kRegions)) return std::nullopt;
  const PathRegion& shares = kRegions.at(id - 1);
  return PathRegion{shares.x1 * screen.width, shares.y1 * screen.height, shares.x2 * screen.width,
                    shares.y2 * screen.height};
}

std::optional<SpawnPoint> getPosition(int id, engine::Size screen) {
  if (id < 1 || id > 3 * kPointsPerEdge) return std::nullopt;
  // Ids count from 1, so id 20 gives part 3 of the third edge.
  const int part = (id - 1) % kPointsPerEdge;
  switch ((id - 1) / kPointsPerEdge) {
    case 0: return SpawnPoint{-kSideMargin, sideHeight(part, screen)};
    case 1: return SpawnPoint{screen.width * middleOfPart(part), screen.height};
    // Counting the parts backwards makes these ids fall: 17 takes part 7 near the top and 24 takes
    // part 0, the lowest.
    default: return SpawnPoint{screen.width + kSideMargin, sideHeight(kPointsPerEdge - 1 - part, screen)};
  }
}

}  // namespace zenith::dataEnemy
