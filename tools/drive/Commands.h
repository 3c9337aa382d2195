// The lines that `drive` understands.
#pragma once

#include <string>

#include "support/Game.h"

namespace zenith {

// Throws when the line is unknown or cannot be carried out. Blank lines and "#" comments do nothing.
void runCommand(Game& game, const std::string& line);

}  // namespace zenith
