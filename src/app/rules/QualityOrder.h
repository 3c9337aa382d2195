// The order in which a level's drops are shown, in its briefing and on the win screen.
#pragma once

#include <vector>

#include "app/tables/ItemId.h"

namespace zenith::rules {

// Of a material, a resource or a piece of equipment. The id must have a row in the catalogue.
int qualityOf(ItemId item);

// Highest quality first, by exchanging each position with every better one after it. That is not a stable
// sort: qualities 1, 1, 2 for A, B, C give C, B, A.
void sortByQuality(std::vector<ItemId>& items);

}  // namespace zenith::rules
