// The treasure hunt: one random piece of equipment a draw. The very first draw is free, and always the same.
#pragma once

#include <optional>

#include "app/tables/dataUser.h"
#include "engine/base/Random.h"

namespace zenith::rules {

inline constexpr int kDrawPrice = 200;  // Diamonds.

struct Prize {
  int equipmentId = 0;
  int quality = 0;  // The grade that was drawn.

  bool operator==(const Prize&) const = default;
};

inline constexpr Prize kFirstPrize{.equipmentId = 4, .quality = 2};

// What two rolls win: `tenths`, 1 to 10, picks the grade and `hundredths`, 1 to 100, a piece of that grade.
Prize prizeFor(int tenths, int hundredths);

bool isDrawFree(const engine::KeyValueStore& store);
// Takes the price, puts the prize in the depot, counts the draw for the daily task and saves. Nothing, and no
// change, when diamonds are short.
std::optional<Prize> drawTreasure(DataUser& profile, engine::KeyValueStore& store, engine::Random& random);

}  // namespace zenith::rules
