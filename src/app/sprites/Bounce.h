// Moving inside a rectangle and rebounding from its edges.
#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace zenith {

// One step. On an axis on which it would end beyond an edge, it ends on that edge and the velocity turns
// round.
inline engine::Vec2 bounceWithin(const engine::Rect& area, engine::Vec2 position, engine::Vec2& velocity) {
  const engine::Vec2 wanted = position + velocity;
  const engine::Vec2 held{std::clamp(wanted.x, area.x, area.right()),
                          std::clamp(wanted.y, area.y, area.top())};
  if (held.x != wanted.x) velocity.x = -velocity.x;
  if (held.y != wanted.y) velocity.y = -velocity.y;
  return held;
}

}  // namespace zenith
