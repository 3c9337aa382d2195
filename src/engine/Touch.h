// A finger on the screen, and how a node listens to it.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {

struct Touch {
  int finger = 0;  // Tells apart the fingers that are down together.
  Vec2 position;   // On the screen.
};

// A listener's answer to a finger going down.
enum class Claim {
  Ignore,   // It hears no more of this finger.
  Share,    // It follows the finger, and the nodes behind it are asked too.
  Swallow,  // It follows the finger, and the nodes behind it hear nothing.
};

// Visible nodes are asked front to back about every finger, wherever it goes down. One that claims a finger
// hears of it until it lifts, whatever has come in front meanwhile. Only `began` must be set.
struct TouchListener {
  std::function<Claim(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  // In place of `ended`, when a scroll view or a change of scene takes the finger away, or it lifts under
  // cover.
  std::function<void(const Touch&)> cancelled;
  // Whether the node hides this point from those behind it. A control that was held while a dialog or a
  // highlight came up must not act from under it.
  std::function<bool(Vec2)> covers;
  // Asked even when one of the node's own descendants has swallowed the touch.
  bool seesPastDescendants = false;
};

}  // namespace engine
