#include "app/tables/datas/LevelRewards.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/tables/dataProp.h"
#include "app/tables/datas/Balance.h"
#include "app/tables/datas/Bosses.h"

namespace zenith::datas {
namespace {

// ---- Pick-ups

// From `num` pick-ups on, one enemy carries between `min` and `max` of them.
constexpr auto kSpreads = std::to_array<PickupSpread>(
    {{0, 0, 0}, {1, 1, 1}, {8, 1, 2}, {11, 1, 3}, {30, 2, 6}, {80, 3, 9}, {140, 4, 14}, {300, 5, 30}});
constexpr int kMostPickups = 449;

constexpr int rowFor(int pickups) { return pickups + 1; }

// ---- Drops

// The last row of a table in order of `firstLevel` that a level has reached.
template <typename Row, std::size_t kSize>
const Row& rowReachedAt(const std::array<Row, kSize>& rows, int level) {
  return *(std::ranges::upper_bound(rows, level, {}, &Row::firstLevel) - 1);
}

// The pieces that a stretch of levels drops: the spare copies that the next advance consumes, or the start of
// a better line. Item ids, as body, weapon, wingman and armour.
struct Salvage {
  int firstLevel;
  std::array<int, 4> pieces;
};

constexpr auto kSalvage = std::to_array<Salvage>({
    {1, {31, 40, 49, 58}},   // first line, 1 star
    {13, {32, 41, 50, 59}},  // first line, 2 stars
    {21, {34, 43, 52, 61}},  // second line, 2 stars
    {32, {37, 46, 55, 64}},  // third line, 3 stars
    {52, {35, 44, 53, 62}},  // second line, 3 stars
    {57, {37, 46, 55, 64}},  // third line, 3 stars, for whoever still lacks a copy
    {66, {38, 47, 56, 65}},  // third line, 4 stars
});
constexpr double kFeaturedPieceChance = 0.45;
constexpr double kSecondPieceChance = 0.2;
constexpr double kBossPieceChance = 0.8;
// The last bosses give up the best fighter of all, which no advance leads to.
constexpr int kFirstFireGodLevel = 76;
constexpr DropEntry kFireGod{itemIdOfEquipment(39), 0.5};

// The grade of the advance materials on elite levels, as the items' descriptions promise. Bosses go on
// dropping the best grade after the last elite level.
struct MaterialGrade {
  int firstLevel;
  int firstItem;  // of three
};

constexpr auto kMaterials = std::to_array<MaterialGrade>({{1, 4}, {15, 7}, {25, 10}, {38, 13}});
constexpr double kMaterialChance = 0.8;

// The resources that levels drop, by rising experience.
constexpr std::array kResources{21, 22, 23, 24, 25, 27, 28, 29, 30};
constexpr double kBossExperienceFactor = 2;  // a boss costs twice the stamina
constexpr double kSureExperienceShare = 0.75;

void addMaterials(std::vector<DropEntry>& drops, int level) {
  const int first = rowReachedAt(kMaterials, level).firstItem;
  for (int item = first; item < first + 3; ++item) drops.push_back({item, kMaterialChance});
}

// The slots take turns, so that four levels in a row feature all of them.
DropEntry piece(int level, int turn, double chance) {
  const auto& pieces = rowReachedAt(kSalvage, level).pieces;
  return {pieces.at((level + turn) % pieces.size()), chance};
}

double experienceOf(ItemId resource) {
  return dataProp::getProp(resource).value_or(ItemSetting{}).experience;
}

// One sure resource, and a chance of another that brings the average up to `experience`.
void addExperience(std::vector<DropEntry>& drops, double experience) {
  const auto tooRich =
      std::ranges::upper_bound(kResources, experience * kSureExperienceShare, {}, experienceOf);
  const ItemId sure = tooRich == kResources.begin() ? kResources.front() : *(tooRich - 1);
  drops.push_back({sure, 1});

  const double rest = experience - experienceOf(sure);
  if (rest <= 0) return;
  const ItemId lucky =
      *std::ranges::lower_bound(kResources.begin(), kResources.end() - 1, rest, {}, experienceOf);
  drops.push_back({lucky, std::min(1.0, std::ceil(20 * rest / experienceOf(lucky)) / 20)});
}

}  // namespace

PickupPlan LevelLeave(int level) {
  switch (level) {
    case 1: return {{60, 5, 3, 8, 4, 2, 2}};
    case 2: return {{65, 5, 3, 8, 3, 2, 2}};
    case 4: return {{85, 15, 1, 8, 2, 2, 2}};
    case 8: return {{70, 10, 1, 7, 2, 2, 2}};
    case 11: return {{150, 20, 1, 7, 2, 2, 2}};
    case 12: return {{103, 7, 3, 6, 2, 2, 2}};
    case 102: return {{113, 28, 1, 6, 2, 2, 2}};
    default: break;
  }
  const int smallGems = 70 + level * 3 / 4;
  // The stage tasks end at level 51, so crystals have to pay for more and more of the growth.
  const int middleGems = 8 + level / 3;
  const int largeGems = (isEliteLevel(level) ? 4 : 1) + level * level / 400;
  const int weaponUps = level < 12 ? 7 : 6;
  return {{rowFor(smallGems), rowFor(middleGems), rowFor(largeGems), rowFor(weaponUps), rowFor(1), rowFor(1),
           rowFor(1)}};
}

std::optional<PickupSpread> LeaveChild(int row) {
  const int num = row - 1;
  if (num < 0 || num > kMostPickups) return std::nullopt;
  const PickupSpread& band = *(std::ranges::upper_bound(kSpreads, num, {}, &PickupSpread::num) - 1);
  return PickupSpread{.num = num, .min = band.min, .max = band.max};
}

std::vector<DropEntry> dropsOf(int level) {
  switch (level) {
    case 1: return {{17, 0.5}, {17, 1}, {17, 0.5}, {17, 0.5}, {4, 1}};
    case 2: return {{16, 1}, {17, 1}, {17, 0.6}, {16, 0.6}, {16, 0.6}, {5, 1}};
    case 3: return {{16, 1}, {17, 1}, {17, 0.7}, {16, 0.7}, {16, 0.7}, {6, 1}};
    case 4:
      return {{31, 0.3}, {40, 0.3}, {49, 0.3}, {58, 0.3}, {22, 1}, {18, 1}, {23, 1}, {17, 0.7}, {17, 0.7}};
    case 102:
      return {{37, 0.02}, {46, 0.02}, {55, 0.02}, {64, 0.02}, {25, 1},
              {19, 0.55}, {20, 1},    {19, 0.6},  {19, 0.6},  {24, 1}};
    default: break;
  }
  std::vector<DropEntry> drops;
  if (isEliteLevel(level)) {
    addMaterials(drops, level);
    addExperience(drops, experiencePerWinAt(level));
  } else if (bossOf(level) != nullptr) {
    drops.push_back(level >= kFirstFireGodLevel ? kFireGod : piece(level, 0, kBossPieceChance));
    addExperience(drops, kBossExperienceFactor * experiencePerWinAt(level));
    if (level >= kMaterials.back().firstLevel) addMaterials(drops, level);
  } else {
    drops = {piece(level, 0, kFeaturedPieceChance), piece(level, 2, kSecondPieceChance)};
    addExperience(drops, experiencePerWinAt(level));
  }
  return drops;
}

}  // namespace zenith::datas
