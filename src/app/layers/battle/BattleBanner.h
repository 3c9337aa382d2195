// The emblem, wings and words that end a battle. Each comes back as a layer that is already in motion.
#pragma once

#include "display.h"

namespace zenith {

std::unique_ptr<Node> newWinBanner(const Display& display);
std::unique_ptr<Node> newLoseBanner(const Display& display);

}  // namespace zenith
