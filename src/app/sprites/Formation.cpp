/*
 * Works out the start position and angle of each bullet in a shot. `layOut` moves from the muzzle
 * along the heading to an origin, and for round shapes on to a centre, then hands over to the
 * function for the queue's shape. Only `scatter` draws random numbers; the other shapes give the
 * same result for the same input.
 */
#include "app/sprites/Formation.h"

namespace zenith {
namespace {

using engine::along;
using engine::Vec2;
using Placements = std::vector<Placement>;

Placements line(int count, Vec2 first, Vec2 step, float heading) {
  Placements places;
  places.reserve(count);
  for (int i = 0; i < count; ++i) places.push_back({first + step * static_cast<float>(i), heading});
  return places;
}

// From the heading's right to its left.
Placements lineAcross(const BulletQueue& queue, Vec2 origin, float heading) {
  const Vec2 ahead = along(heading);
  // This is the heading turned a quarter to the left: ahead of (0, 1) with an interval of 10 gives
  // (-10, 0).
  const Vec2 step = Vec2{-ahead.y, ahead.x} * queue.interval;
  // Starting half the width to the right centres the line: three bullets 10 apart stand at 10
  // right, 0 and 10 left.
  return line(queue.quantity, origin - step * (static_cast<float>(queue.quantity - 1) / 2), step, heading);
}

Placements fan(const BulletQueue& queue, Vec2 origin, float heading) {
  // A single bullet flies straight ahead; the general formula would divide by zero for it.
  const bool isSingle = queue.quantity == 1;
  const float first = isSingle ? heading : heading - queue.angle / 2;
  // The outer spokes lie on the edges of the angle: 60 degrees with three spokes around 90 gives
  // 60, 90 and 120.
  const float gap = isSingle ? 0 : queue.angle / static_cast<float>(queue.quantity - 1);
  Placements places;
  places.reserve(queue.bulletCount());
  // Rings count from 1, so no bullet starts at the origin itself: an interval of 20 puts them at
  // 20, 40 and so on.
  for (int ring = 1; ring <= queue.bulletsOnRay(); ++ring) {
    for (int spoke = 0; spoke < queue.quantity; ++spoke) {
      const float angle = first + gap * static_cast<float>(spoke);
      places.push_back({origin + along(angle) * (queue.interval * static_cast<float>(ring)), angle});
    }
  }
  return places;
}

Placements circle(const BulletQueue& queue, Vec2 centre, float heading) {
  Placements places;
  places.reserve(queue.quantity);
  for (int i = 0; i < queue.quantity; ++i) {
    // Four bullets at a heading of 90 get 90, 180, 270 and 360 degrees. A quantity of zero never
    // reaches the division.
    const float angle = 360.f / static_cast<float>(queue.quantity) * static_cast<float>(i) + (180 - heading);
    places.push_back({centre + along(angle) * queue.radius, angle});
  }
  return places;
}

Placements scatter(const BulletQueue& queue, Vec2 centre, engine::Random& random) {
  Placements places;
  places.reserve(queue.quantity);
  for (int i = 0; i < queue.quantity; ++i) {
    const auto angle = static_cast<float>(random.between(0, 360));
    // The radius is cut to a whole number, so 50.9 draws up to 50.
    const auto distance = static_cast<float>(random.between(0, static_cast<int>(queue.radius)));
    places.push_back({centre + along(angle) * distance, angle});
  }
  return places;
}

}  // namespace

Placements layOut(const BulletQueue& queue, Vec2 muzzle, float heading, engine::Random& random) {
  const Vec2 ahead = along(heading);
  const Vec2 origin = muzzle + ahead * queue.distance;
  // The circle's near edge touches the origin: a distance of 20 and a radius of 30 put the centre
  // 50 ahead, and the bullets between 20 and 80.
  const Vec2 centre = origin + ahead * queue.radius;
  switch (queue.shape) {
    case FormationShape::LineAlong: return line(queue.quantity, origin, ahead * queue.interval, heading);
    case FormationShape::LineAcross: return lineAcross(queue, origin, heading);
    case FormationShape::Fan: return fan(queue, origin, heading);
    case FormationShape::Circle: return circle(queue, centre, heading);
    case FormationShape::Scatter: return scatter(queue, centre, random);
  }
  return {};
}

}  // namespace zenith
