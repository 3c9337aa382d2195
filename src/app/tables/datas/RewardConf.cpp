// The battle's pick-ups.
#include "app/tables/datas/Catalogue.h"

namespace zenith::datas {
namespace {

// Fields that a row leaves out keep the defaults of RewardSetting. The two firepower rows set
// nothing but an id and a text, so the id alone tells them apart.
constexpr auto kPickups = std::to_array<RewardSetting>({
    {.id = R_STAR1, .RM = "small star Diamond", .coins = 1},
    {.id = R_STAR2, .RM = "medium star Diamond", .coins = 10},
    {.id = R_STAR3, .RM = "big star Diamond", .coins = 100},
    {.id = R_WEAPON_UP1, .RM = "Firepower upgrade\t1"},
    {.id = R_WEAPON_UP2, .RM = "Firepower upgrade\t2"},
    {.id = R_PROTECT, .RM = "Energy shield", .defenceTime = 5},
    {.id = R_HP_UP, .RM = "add HP", .addHP = 0.25},
});

}  // namespace

// The array is static, so the span never dangles.
std::span<const RewardSetting> RewardConf() { return kPickups; }

}  // namespace zenith::datas
