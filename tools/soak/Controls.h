// What a person could touch at this moment.
#pragma once

#include "support/Game.h"

namespace zenith::soak {

struct Control {
  const ui::Widget* widget = nullptr;  // Null for the tutorial's text box or highlight.
  Vec2 point;
};

// The live controls and lists whose centre nothing covers, front to back. They last until the next step.
std::vector<Control> controlsInReach(Game& game);

// Where the tutorial or a tip asks to be touched, if one does.
std::optional<Vec2> guidedPoint(Game& game);

// Whether a finger would steer the fighter: a battle runs, and no dialog or tip holds it.
bool isInFlight(Game& game);

}  // namespace zenith::soak
