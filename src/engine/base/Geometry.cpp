/*
 * Computes overlaps of rectangles, and builds, inverts and bounds affine maps straight from their
 * two axes and origin.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  // Disjoint rectangles give a negative difference, which is clamped to 0 here.
  return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
          std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::from(Vec2 position, float rotation, Vec2 scale) {
  // At 90 degrees up is (1, 0), so the x axis becomes (0, -1), a quarter turn clockwise from it.
  const Vec2 up = along(rotation);
  return {Vec2{up.y, -up.x} * scale.x, up * scale.y, position};
}

Vec2 Transform::unapply(Vec2 p) const {
  const float area = determinant();
  if (area == 0) return {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
  const Vec2 v = p - origin;
  return Vec2{v.x * yAxis.y - v.y * yAxis.x, v.y * xAxis.x - v.x * xAxis.y} / area;
}

Rect Transform::bounds(const Rect& rect) const {
  // Absolute values add up the reach of both axes: turned by 90, a 10 by 20 rectangle is 20 wide
  // and 10 high.
  const Size extent{std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                    std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height};
  return Rect::around(apply(rect.centre()), extent);
}

}  // namespace engine
