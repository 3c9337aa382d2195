// The lines that `drive` understands.
#pragma once

#include <iosfwd>

#include "support/Game.h"

namespace zenith {

// Starts the game and carries out the lines; blank ones and "#" comments do nothing. Throws at a line that is
// unknown or cannot be carried out, and at a resource fault.
void runCommands(const platform::HeadlessOptions& options, std::istream& lines);

}  // namespace zenith
