// The pilot's one finger. It steers by dragging, and must let go to press anything.
#pragma once

#include "support/Game.h"

namespace zenith::pilot {

class Hand {
 public:
  explicit Hand(Game& game) : game_(game) {}

  void drag(Vec2 motion);
  void lift();
  void tap(Vec2 point);
  void tap(std::string_view path);

 private:
  Game& game_;
  std::optional<Vec2> finger_;  // Where it touches the screen.
};

}  // namespace zenith::pilot
