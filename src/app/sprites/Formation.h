// Where the bullets of one shot start.
#pragma once

#include <vector>

#include "app/tables/Launcher.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

namespace zenith {

struct Placement {
  engine::Vec2 position;
  float angle = 0;  // Where a dispersing bullet turns to. In a line it is the shot's heading.
};

std::vector<Placement> layOut(const BulletQueue& queue, engine::Vec2 muzzle, float heading,
                              engine::Random& random);

}  // namespace zenith
