// One battle outside any career: a level, some equipment, and a game of its own in which the tips have been
// seen.
#pragma once

#include "campaign/Career.h"

namespace zenith::campaign {

// Without `equipment`, the first run's.
Battle replay(const platform::HeadlessOptions& device, int level, const pilot::Skill& skill,
              const std::optional<EquippedPieces>& equipment = std::nullopt);

}  // namespace zenith::campaign
