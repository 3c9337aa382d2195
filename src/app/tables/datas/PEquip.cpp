// The 39 pieces of equipment: thirteen lines of three grades.
#include <algorithm>

#include "app/tables/datas/Catalogue.h"
#include "app/tables/datas/Rows.h"

namespace zenith::datas {
namespace {

// One row of a line, filled by position. A row with its own description must therefore write the
// skill too: Bright Star has a 0 there to reach the text. Trailing values that a row leaves out
// keep the defaults below.
struct Grade {
  std::string_view name;
  double initAttack = 0;
  double growthAttack = 0;
  int sell = 0;
  int pay = 0;
  // Refers to an id in PSkills, where ids begin at 1, so 0 matches no skill. Bodies 7 to 9 and 37
  // to 39 share skills 4 to 6.
  int skillId = 0;
  std::string_view describe;  // Where it is not the line's.
};

// The position in kLines decides the equipment ids: line i, counted from 0, covers ids 3i + 1 to
// 3i + 3. PBullets and Lottery refer to pieces by these numbers, so a line inserted in the middle
// would shift the ids of those after it. The fourth body series stands last and so has ids 37 to
// 39, not 10 to 12.
struct Line {
  EquipKind kind = EquipKind::Body;
  // Counts within a kind, not across the table; settingOf copies it to both type and icontype.
  int series = 1;
  // Quality of the first grade; the other two are one and two higher. A line that starts at 3 ends
  // at 5, the last quality with an experience value listed, so a higher start needs more values
  // there.
  int firstQuality = 1;
  std::string_view describe;
  std::array<Grade, 3> grades;
};

using enum EquipKind;

// clang-format off
constexpr auto kLines = std::to_array<Line>({
    //  name                attack  growth   sell   pay  skill
    {Body, 1, 1, "From the future Super new Science and Technology \n Starlight  Aircraft", {{
      {"Dawn Star",            160,   8.42,   200,  200},
      {"Bright Star",          340,     13,  5000,  500,  0,
       "From the future Super new Science and Technology Starlight  Aircraft"},
      {"Star of Hope",         620,     18, 10000, 1000}}}},
    {Body, 2, 2, "From the future Super new Science and Technology \n glory Aircraft", {{
      {"Brilliant Glory",      414,  11.28,  1000,  400,  1},
      {"Doomsday Glory",       660,     18, 10000, 1000,  2},
      {"Eternal Glory",       1040,     23, 20000, 2500,  3}}}},
    {Body, 3, 3, "An interceptor that hurls \n a tight spread of lances", {{
      {"Storm Lance",          700,     18, 10000, 1200,  4},
      {"Thunder Lance",       1080,     23, 20000, 2500,  5},
      {"Zenith Lance",        1560,     29, 50000, 5000,  6}}}},

    {Weapon, 1, 1, "Rockets that swing out \n and climb straight ahead", {{
      {"Spark Rockets",        240,   8.42,   100,  200},
      {"Flare Rockets",        420,     14,   200,  500},
      {"Comet Rockets",        720,     20,   400, 1000}}}},
    {Weapon, 2, 2, "A ring of plasma stars \n that hunt the nearest enemy", {{
      {"Star Seeker",          480,     13,   200,  500,  7},
      {"Nova Seeker",          760,     20,   400, 1000,  8},
      {"Pulsar Seeker",       1180,     26,  1000, 2500,  9}}}},
    {Weapon, 3, 3, "Two crescent waves that \n weave across each other", {{
      {"Moon Wave",            800,     20,   400, 1000, 10},
      {"Tidal Wave",          1220,     26,  1000, 2500, 11},
      {"Eclipse Wave",        1760,     32,  2500, 5000, 12}}}},

    {Wingman, 1, 1, "Light escorts that fire \n quick bursts of darts", {{
      {"Sparrow",              240,   8.42,   100,  200},
      {"Kestrel",              420,     14,   200,  500},
      {"Falcon",               720,     20,   400, 1000}}}},
    {Wingman, 2, 2, "Escorts that hold \n a steady cutting beam", {{
      {"Glimmer",              480,     13,   200,  500, 13},
      {"Prism",                760,     20,   400, 1000, 14},
      {"Aurora",              1180,     26,  1000, 2500, 15}}}},
    {Wingman, 3, 3, "Heavy escorts with \n racks of homing missiles", {{
      {"Tracker",              800,     20,   400, 1000, 16},
      {"Hunter",              1220,     26,  1000, 2500, 17},
      {"Nemesis",             1760,     32,  2500, 5000, 18}}}},

    {Armor, 1, 1, "Plain, dependable plating", {{
      {"Alloy Plate",         1600,     70,   100,  200},
      {"Titan Plate",         3100,    115,   200,  500},
      {"Meteor Plate",        5600,    165,   400, 1000}}}},
    {Armor, 2, 2, "A field that turns aside \n part of every hit", {{
      {"Mist Veil",           3600,    110,   200,  500, 19},
      {"Mirage Veil",         6000,    165,   400, 1000, 20},
      {"Phantom Veil",        9500,    215,  1000, 2500, 21}}}},
    {Armor, 3, 3, "Feeds the force of a hit \n back into your guns", {{
      {"Brave Aegis",         6400,    165,   400, 1000, 22},
      {"Valiant Aegis",       9900,    215,  1000, 2500, 23},
      {"Heroic Aegis",       14400,    280,  2500, 5000, 24}}}},

    {Body, 4, 3, "From the future Super new Science and Technology \n Fire  Aircraft", {{
      {"Fire Spirit",          760,     19, 10000, 1500,  4, "A prototype that pours out \n a torrent of cold flame"},
      {"Fire Lord",           1160,     20, 20000, 3000,  5, "A prototype that pours out \n a torrent of cold flame"},
      {"Fire God",            1580,     29, 50000, 5000,  6}}}},
});
// clang-format on

constexpr std::array<int, kTopQuality> kExperienceByQuality{200, 2000, 10000, 25000, 50000};

constexpr EquipSetting settingOf(int id) {
  const Line& line = kLines.at((id - 1) / 3);
  const int step = (id - 1) % 3;
  const Grade& grade = line.grades.at(step);
  const int quality = line.firstQuality + step;
  // The lowest level of a quality equals the highest of the quality below, so neighbouring ranges
  // share one level. For quality 1 the product is 0, which std::max raises to 1.
  return {.id = id,
          .name = grade.name,
          .describe = grade.describe.empty() ? line.describe : grade.describe,
          .kind = line.kind,
          .type = line.series,
          .icontype = line.series,
          .quality = quality,
          .minLevel = std::max(1, (quality - 1) * kLevelsPerQuality),
          .maxLevel = quality * kLevelsPerQuality,
          .initAttack = grade.initAttack,
          .growthAttack = grade.growthAttack,
          .experience = kExperienceByQuality.at(quality - 1),
          .sell = grade.sell,
          .pay = grade.pay,
          .onekeyUpdradeDiamond = 500,
          .onekeyConsolidateDiamond = 200,
          .skillId = grade.skillId};
}

}  // namespace

// The rows are built on the first call and kept in a static, so the span stays valid after the
// return. kEquipmentCount has to grow with kLines, by three for each line added.
std::span<const EquipSetting> PEquip() {
  static const auto rows = tabulate<kEquipmentCount>(settingOf);
  return rows;
}

}  // namespace zenith::datas
