// The experience and the coins of every equipment level.
#include <algorithm>

#include "app/tables/datas/Catalogue.h"
#include "app/tables/datas/Rows.h"

namespace zenith::datas {
namespace {

// Level, experience by quality, price by quality. The levels between two rows lie on a straight line.
constexpr auto kAnchors = std::to_array<UpgradeStep>({
    {1, {100, 420, 1200, 1570, 2270}, {20, 100, 144, 188, 272}},
    {20, {1158, 807, 2299, 2997, 4336}, {204, 194, 276, 360, 520}},
    {21, {1484, 828, 2357, 3073, 4445}, {210, 199, 283, 369, 533}},
    {22, {1520, 848, 2414, 3147, 4552}, {215, 203, 290, 378, 546}},
    {23, {1556, 868, 2472, 3223, 4662}, {220, 208, 297, 387, 559}},
    {24, {1593, 889, 2530, 3298, 4771}, {225, 213, 304, 396, 573}},
    {25, {1629, 908, 2587, 3372, 4878}, {230, 218, 310, 405, 585}},
    {26, {1665, 929, 2645, 3448, 4988}, {235, 223, 317, 414, 599}},
    {27, {1701, 949, 2701, 3522, 5095}, {240, 228, 324, 423, 611}},
    {28, {1737, 969, 2759, 3597, 5204}, {245, 233, 331, 432, 624}},
    {78, {4204, 4689, 6677, 6964, 12593}, {594, 563, 801, 1045, 1511}},
    {100, {5290, 6325, 8400, 8445, 15845}, {748, 708, 1008, 1315, 1901}},
});

// Works for levels from 1 to 100, the first and last anchors. A higher level would find no row
// above it.
UpgradeStep stepAt(int level) {
  // Finds the first anchor at or above the level. Level 1 matches exactly, so std::prev below
  // never steps before the array.
  const auto above = std::ranges::lower_bound(kAnchors, level, {}, &UpgradeStep::id);
  if (above->id == level) return *above;

  const auto below = std::prev(above);
  const auto between = [&](int low, int high) {
    // Multiplies before it divides, since the integer quotient alone would be 0, and rounds down.
    // Level 50 lies between 28 and 78, so its first experience is 1737 + 2467 * 22 / 50 = 2822.
    return low + (high - low) * (level - below->id) / (above->id - below->id);
  };
  UpgradeStep step{.id = level};
  std::ranges::transform(below->experiences, above->experiences, step.experiences.begin(), between);
  std::ranges::transform(below->prices, above->prices, step.prices.begin(), between);
  return step;
}

}  // namespace

std::span<const UpgradeStep> UpgradeConf() {
  // Built once, on the first call. Row 0 holds level 1.
  static const auto rows = tabulate<kTopEquipLevel>(stepAt);
  return rows;
}

}  // namespace zenith::datas
