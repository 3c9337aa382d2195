// The saved games that random play begins from.
#pragma once

#include <array>

#include "support/Game.h"

namespace zenith::soak {

struct Start {
  std::string_view name;
  // Turns a first run's profile and store into this one.
  void (*prepare)(Game& game, engine::Random& random);
};

// A first run, each later step of the tutorial, and three players who are past it.
extern const std::array<Start, 8> kStarts;

}  // namespace zenith::soak
