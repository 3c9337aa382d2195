// What every object of a battle is: a node that stands at its centre and knows the screen.
#pragma once

#include "display.h"

namespace zenith {

// In the screen's coordinates. Edges count as inside.
using HitBox = Rect;

class BattleActor : public Node {
 protected:
  explicit BattleActor(const Display& display) : Node(display.stage), display(display) {}

  bool isOnScreen() const { return Rect::of(display.size).contains(position()); }

  const Display& display;
};

}  // namespace zenith
