// The skills of equipment.
#include "app/tables/datas/Arsenal.h"

namespace zenith::datas {
namespace {

using enum SkillFamily;

// id, family, name, level, parameter1, parameter2, description
constexpr auto kSkills = std::to_array<SkillSetting>({
    {1, Sharp, "sharp", 1, 0.03, 0.15, "Damage per second \n increased by 3%, at most 15%"},
    {2, Sharp, "sharp", 2, 0.04, 0.2, "Damage per second \n increased by 4%, at most 20%"},
    {3, Sharp, "sharp", 3, 0.05, 0.25, "Damage per second \n increased by 5%, at most 25%"},
    {4, Crit, "Crit", 1, 0.15, 1.5, "Bullet injuries 15% \n chance to increase 50%"},
    {5, Crit, "Crit", 2, 0.2, 1.7, "Bullet injuries 20% \n chance to increase 70%"},
    {6, Crit, "Crit", 3, 0.25, 2, "Bullet injuries 25% \n chance to increase 100%"},
    {7, Bounce, "bounce", 1, 0.2, {}, "20% chance of attack \n will bounce"},
    {8, Bounce, "bounce", 2, 0.25, {}, "25% chance of attack \n will bounce"},
    {9, Bounce, "bounce", 3, 0.3, {}, "30% chance of attack \n will bounce"},
    {10, Crit, "Crit", 1, 0.15, 1.5, "Bullet injuries 15% \n chance to increase 50%"},
    {11, Crit, "Crit", 2, 0.2, 1.7, "Bullet injuries 20% \n chance to increase 70%"},
    {12, Crit, "Crit", 3, 0.25, 2, "Bullet injuries 25% \n chance to increase 100%"},
    {13, Sharp, "sharp", 1, 0.03, 0.15, "Damage per second \n increased by 3%, at most 15%"},
    {14, Sharp, "sharp", 2, 0.04, 0.2, "Damage per second \n increased by 4%, at most 20%"},
    {15, Sharp, "sharp", 3, 0.05, 0.25, "Damage per second \n increased by 5%, at most 25%"},
    {16, Crit, "Crit", 1, 0.15, 1.5, "Bullet injuries 15% \n chance to increase 50%"},
    {17, Crit, "Crit", 2, 0.2, 1.7, "Bullet injuries 20% \n chance to increase 70%"},
    {18, Crit, "Crit", 3, 0.25, 2, "Bullet injuries 25% \n chance to increase 100%"},
    {19, Avoid, "avoid", 1, 0.15, {}, "Reduce the damage by \n 15%"},
    {20, Avoid, "avoid", 2, 0.2, {}, "Reduce the damage \n by 20%"},
    {21, Avoid, "avoid", 3, 0.25, {}, "Reduce the damage \n by 25%"},
    {22, Courage, "Courageously", 1, 0.3, {}, "When hurt,30% chance \n to upgrade equipment level"},
    {23, Courage, "Courage", 2, 0.4, {}, "When hurt,40% chance \n to upgrade equipment level"},
    {24, Courage, "Courage", 3, 0.5, {}, "When hurt,40% chance \n to upgrade equipment level"},
    {25, Courage, "Courage", 1, 0.3, {}, "When hurt,30% chance \n to upgrade equipment level"},
    {26, Courage, "Courage", 2, 0.4, {}, "When hurt,40% chance \n to upgrade equipment level"},
    {27, Courage, "Courage", 3, 0.5, {}, "When hurt,40% chance \n to upgrade equipment level"},
});

}  // namespace

std::span<const SkillSetting> PSkills() { return kSkills; }

}  // namespace zenith::datas
