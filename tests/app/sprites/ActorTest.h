// The base of the actors' tests: an empty scene, and a record of the battle's events.
#pragma once

#include <map>

#include "app/sprites/BattleEvents.h"
#include "support/GameTest.h"

namespace zenith {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is (" << arg.x << ", " << arg.y << ")";
  return distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.02f;
}

class ActorTest : public GameTest {
 protected:
  ActorTest() {
    stage().showScene(display.newLayer(), 0);
    step(2);
    for (const std::string_view name : {command::kEvent, report::kEvent}) {
      scene().listen(name, [this](const engine::Event& event) { heard[event.type].push_back(event.data); });
    }
  }

  // Calls `tick` once in each of so many steps.
  void play(int steps, const std::function<void()>& tick) {
    for (int i = 0; i < steps; ++i) {
      tick();
      step();
    }
  }

  // How many calls of `tick`, one a step, it takes until it returns true; -1 if it does not.
  int ticksUntil(const std::function<bool()>& tick) {
    for (int count = 1; count < 2000; ++count, step()) {
      if (tick()) return count;
    }
    return -1;
  }

  const Display& display = app().display;
  std::map<std::string_view, std::vector<double>> heard;  // By type.
};

}  // namespace zenith
