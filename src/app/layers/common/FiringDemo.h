// The menus' firing demo: a fighter that goes through its four weapon levels and its powerful mode, over and
// over, with nothing to hit.
#pragma once

#include "app/sprites/Fighter.h"

namespace zenith {

// How far a demo has come. The screen keeps it, so that it can carry on with another fighter.
class DemoCycle {
 public:
  // From building a screen to the demo's first step.
  static constexpr float kStartDelaySeconds = 0.5f;

  explicit DemoCycle(double secondsPerLevel = 2.5);

  // One step; it switches the fighter's level or mode when the time has come.
  void advance(Fighter& fighter);
  // The next `advance` gives its fighter level 1, for that level's full time.
  void restart();
  // 1 to 4, or 5 for the powerful mode.
  int level() const;

 private:
  int stepsPerLevel_;
  int level_ = 1;
  int stepsLeft_;
};

// A layer of the screen's size, anchored at its lower left, with the fighter over its bullets. Place, size
// and scale it as the screen needs: bullets end outside the screen's rectangle in this layer's coordinates.
class FiringDemo : public Node {
 public:
  FiringDemo(const Display& display, std::unique_ptr<Fighter> fighter, Vec2 fighterPosition);

  // Gives the fighter the cycle's level and, after the start delay, runs by itself. The cycle must last.
  void start(DemoCycle& cycle);
  // One step, for a screen that runs one of several demos at a time.
  void run(DemoCycle& cycle);

  Fighter& fighter() const { return fighter_; }
  int bulletCount() const { return bullets_.childCount(); }

 private:
  Node& bullets_;
  Fighter& fighter_;
};

}  // namespace zenith
