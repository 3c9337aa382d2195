// What a level gives: the pick-ups that its enemies carry, and the items that a win may drop.
#pragma once

#include <optional>
#include <vector>

#include "app/tables/dataLevel.h"

namespace zenith::datas {

PickupPlan LevelLeave(int level);
// Row n spreads n - 1 pick-ups.
std::optional<PickupSpread> LeaveChild(int row);

// A win keeps four drops, equipment first and the rest in this order; the briefing shows the first four
// items.
std::vector<DropEntry> dropsOf(int level);

}  // namespace zenith::datas
