// The odds of the treasure hunt.
#include "app/tables/datas/Catalogue.h"

namespace zenith::datas {
namespace {

constexpr auto kGrades = std::to_array<LotteryGrade>({{2, 0.6}, {3, 0.25}, {4, 0.1}, {5, 0.05}});

// quality, equipment id, share among the prizes of that quality
// clang-format off
constexpr auto kPrizes = std::to_array<LotteryPrize>({
    {2, 2, 0.14},  {2, 4, 0.08},  {2, 31, 0.1},  {2, 20, 0.16},
    {2, 11, 0.16}, {2, 22, 0.1},  {2, 13, 0.16}, {2, 29, 0.1},
    {3, 16, 0.08}, {3, 32, 0.07}, {3, 34, 0.07}, {3, 5, 0.1},
    {3, 21, 0.08}, {3, 3, 0.1},   {3, 23, 0.08}, {3, 12, 0.1},
    {3, 25, 0.07}, {3, 7, 0.1},   {3, 14, 0.08}, {3, 30, 0.07},
    {4, 15, 0.15}, {4, 17, 0.15}, {4, 35, 0.1},  {4, 24, 0.1},
    {4, 26, 0.1},  {4, 33, 0.1},  {4, 8, 0.15},  {4, 6, 0.15},
    {5, 36, 0.27}, {5, 27, 0.27}, {5, 18, 0.27}, {5, 9, 0.19},
});
// clang-format on

}  // namespace

std::span<const LotteryPrize> Lottery() { return kPrizes; }
std::span<const LotteryGrade> Lottery2() { return kGrades; }

}  // namespace zenith::datas
