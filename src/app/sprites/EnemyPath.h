// How an enemy moves: round a loop, bouncing in a region or straight ahead, at an entry speed that ramps to
// its cruising speed.
#pragma once

#include "app/tables/dataEnemy.h"

namespace zenith {

class EnemyPath {
 public:
  EnemyPath(const EnemyRecord& record, engine::Vec2 start, engine::Size screen);

  // One tick from `position`. Nothing once a straight path has left the screen's margin.
  std::optional<engine::Vec2> advance(engine::Vec2 position);
  // Points a tick.
  engine::Vec2 step() const { return step_; }

 private:
  void turnAtCorner(engine::Vec2 position);
  void rampSpeed();

  TraceShape shape_;
  engine::Rect bounds_;                // A straight path ends outside it; a bouncing one stays inside.
  std::vector<engine::Vec2> corners_;  // The first is only the entry's target.
  std::size_t target_ = 0;
  engine::Vec2 heading_;
  engine::Vec2 step_;
  double speed_;
  double rate_;
  double acc_ = 0;
};

}  // namespace zenith
