/*
 * Moves an enemy tick by tick along the path its record describes. The constructor turns the
 * record into bounds, corners, a heading and a first step. `advance` then moves by shape: straight
 * on until the bounds are left, bouncing, or from corner to corner. `rampSpeed` runs after the
 * move, so a change of speed shows in the next tick's position.
 */
#include "app/sprites/EnemyPath.h"

#include <algorithm>

#include "app/sprites/Bounce.h"

namespace zenith {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kScreenMargin = 200;

// The zero vector stays as it is, so an enemy that stands on its next corner waits there for a tick.
Vec2 unit(Vec2 vector) {
  const float length = vector.length();
  return length > 0 ? vector / length : vector;
}

// Y grows upwards. The clamps keep the top edge from sinking below the centre and the bottom from
// rising above it: with y from 0 to 100 and a distance of 70, both end at 50.
std::vector<Vec2> cornersOf(const EnemyTrace& trace, const Rect& region) {
  const Vec2 centre = region.centre();
  const float left = region.x + trace.distance;
  const float right = region.right() - trace.distance;
  const float top = std::max(centre.y, region.top() - trace.distance);
  const float bottom = std::min(centre.y, region.y + trace.distance);
  switch (trace.shape) {
    case TraceShape::Rectangle: return {centre, {left, top}, {right, top}, {right, bottom}, {left, bottom}};
    case TraceShape::Triangle: return {centre, {centre.x, top}, {right, bottom}, {left, bottom}};
    case TraceShape::InvertedTriangle: return {centre, {left, top}, {right, top}, {centre.x, bottom}};
    // A bouncing path needs no loop, only the centre to aim its entry at.
    default: return {centre};
  }
}

}  // namespace

EnemyPath::EnemyPath(const EnemyRecord& record, Vec2 start, engine::Size screen)
    : shape_(record.trace.shape), speed_(record.initRate.value_or(record.rate)), rate_(record.rate) {
  // Going from 8 to 2 in 60 ticks gives -0.1 a tick. A missing or zero time leaves `acc_` at 0 and
  // avoids the division.
  if (const int rampTicks = record.initTime.value_or(0); rampTicks > 0) acc_ = (rate_ - speed_) / rampTicks;
  if (shape_ == TraceShape::Straight) {
    bounds_ =
        Rect::around(screen.centre(), {screen.width + 2 * kScreenMargin, screen.height + 2 * kScreenMargin});
    heading_ = engine::along(record.trace.angle);
  } else {
    const PathRegion region = dataEnemy::getRegion(record.regionID, screen).value();
    // `y2` is the lower edge and `y1` the upper, so the rectangle starts at `y2`.
    bounds_ = {region.x1, region.y2, region.x2 - region.x1, region.y1 - region.y2};
    corners_ = cornersOf(record.trace, bounds_);
    heading_ = unit(corners_.front() - start);
  }
  step_ = heading_ * static_cast<float>(speed_);
}

std::optional<Vec2> EnemyPath::advance(Vec2 position) {
  if (shape_ == TraceShape::Straight) {
    // Tested before the move, so the last position returned may already lie outside; the call
    // after it ends the path.
    if (!bounds_.contains(position)) return std::nullopt;
    position += step_;
  } else if (shape_ == TraceShape::Bounce) {
    position = bounceWithin(bounds_, position, step_);
  } else {
    turnAtCorner(position);
    position += step_;
  }
  rampSpeed();
  return position;
}

void EnemyPath::turnAtCorner(Vec2 position) {
  // The fraction is dropped, so at speed 5 a corner 5.9 away counts as reached. The enemy turns
  // where it is and is not put on the corner.
  if (std::floor(distance(position, corners_[target_])) > speed_) return;
  // After the last corner the loop goes back to index 1, so five corners are visited as 0, 1, 2,
  // 3, 4, 1.
  target_ = target_ + 1 < corners_.size() ? target_ + 1 : 1;
  heading_ = unit(corners_[target_] - position);
  // The first corner also ends a ramp that is still under way.
  speed_ = rate_;
  step_ = heading_ * static_cast<float>(speed_);
}

// The step lags the speed by a tick. Without a ramp it keeps the entry speed until a corner sets it.
void EnemyPath::rampSpeed() {
  if ((acc_ < 0 && speed_ > rate_) || (acc_ > 0 && speed_ < rate_)) {
    step_ = heading_ * static_cast<float>(speed_);
    speed_ += acc_;
    return;
  }
  // The last addition may have passed `rate_`, so the step is set to exactly the cruising speed.
  // With `acc_` at 0, later ticks leave it alone.
  if (acc_ != 0) step_ = unit(step_) * static_cast<float>(rate_);
  speed_ = rate_;
  acc_ = 0;
}

}  // namespace zenith
