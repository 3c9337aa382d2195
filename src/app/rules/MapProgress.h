// How far the player has come on the world map, and where its levels and roads lie.
#pragma once

#include <optional>
#include <vector>

#include "app/tables/dataUser.h"
#include "engine/base/Geometry.h"

namespace zenith::rules {

struct MapProgress {
  int clearedCount = 0;
  int starTotal = 0;
  std::optional<int> currentLevel;  // The next to play; none once all are cleared.
  bool isLocked = false;            // The current level needs more stars.
  bool isUnlockDue = false;         // The current level is open, and the map has yet to show it opening.
};

MapProgress mapProgress(const DataUser& profile);

// The centre of a level's node, counted from the map's lower left.
engine::Vec2 nodePosition(int level);
// The evenly spaced dots of the road that leads from a level to the next. The last lies on that next node.
std::vector<engine::Vec2> roadDots(int fromLevel);

}  // namespace zenith::rules
