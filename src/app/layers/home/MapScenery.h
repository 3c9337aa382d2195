// The two layers behind the world map's levels. Their frames come from the sheets that the map loads.
#pragma once

#include "display.h"

namespace zenith::MapScenery {

// Deep space, at least `height` high.
std::unique_ptr<Node> newBg(const Display& display, double height);
// Planets, rocks and stars.
std::unique_ptr<Node> newStar(const Display& display);

}  // namespace zenith::MapScenery
