/*
 * Derives the state of the world map from the saved level records, and works out where nodes and
 * road dots lie. mapProgress only reads the profile. roadDots builds on nodePosition, which works
 * for levels beyond its table too.
 */
#include "app/rules/MapProgress.h"

#include <algorithm>

#include "app/tables/dataLevel.h"

namespace zenith::rules {
namespace {

using engine::Vec2;

// clang-format off
constexpr auto kNodePositions = std::to_array<Vec2>({
    {500, 190},  {250, 230},  {100, 400},  {270, 570},  {480, 650},
    {600, 790},  {320, 910},  {100, 1030}, {100, 1300}, {350, 1300},
    {350, 1490}, {500, 1630}, {500, 1880}, {200, 1700}, {100, 1920},
    {350, 1990}, {350, 2160}, {420, 2360}, {300, 2560}, {200, 2810},
    {220, 3090}, {320, 2940}, {400, 2660}, {550, 2850}, {550, 3050},
    {550, 3290}, {480, 3530}, {100, 3350}, {220, 3600}, {480, 3740},
    {280, 3890}, {280, 4140}, {150, 4340}, {100, 4580}, {150, 4850},
    {450, 4890}, {450, 5170}, {320, 5310}, {170, 5450}, {540, 5650},
    {150, 5690}, {320, 6010}, {420, 6230}, {460, 6450}, {320, 6670},
    {100, 6890}, {280, 7090}, {400, 7350}, {200, 7600}, {350, 8000},
    {320, 8350},
});
// clang-format on

// Past the table its last 41 levels repeat, each block hung on the one before as the first hangs on level 10.
constexpr int kBlockLevels = 41;
// 8350 - 1300 = 7050. Level 52 thus takes the place of level 11, (350, 1490), raised to (350,
// 8540).
constexpr float kBlockRise = kNodePositions.back().y - kNodePositions[10 - 1].y;

constexpr float kDotSpacing = 11;

}  // namespace

MapProgress mapProgress(const DataUser& profile) {
  const std::deque<LevelRecord>& records = profile.getLevels();
  // A last record without stars is a level not yet won. Five records of which the last has 0 stars
  // give 4 cleared levels, and level 5 is current.
  const bool lastIsUnwon = !records.empty() && records.back().star == 0;

  MapProgress progress;
  progress.clearedCount =
      std::min(static_cast<int>(records.size()) - (lastIsUnwon ? 1 : 0), dataLevel::getLevelCnt());
  for (int i = 0; i < progress.clearedCount; ++i) progress.starTotal += records[i].star;

  const std::optional<LevelInfo> current = dataLevel::getLevelInfo(progress.clearedCount + 1);
  if (!current) return progress;
  progress.currentLevel = current->id;
  // The first level is never reported as locked, whatever its condition says.
  if (progress.clearedCount == 0) return progress;
  progress.isLocked = current->condition > progress.starTotal;
  progress.isUnlockDue = profile.getIsFirstPass() && !progress.isLocked;
  return progress;
}

// Levels count from 1; a lower one makes at() throw.
Vec2 nodePosition(int level) {
  if (level <= std::ssize(kNodePositions)) return kNodePositions.at(level - 1);
  return nodePosition(level - kBlockLevels) + Vec2{0, kBlockRise};
}

std::vector<Vec2> roadDots(int fromLevel) {
  const Vec2 start = nodePosition(fromLevel);
  const Vec2 way = nodePosition(fromLevel + 1) - start;
  // Rounding down keeps the dots at least kDotSpacing apart. From level 1 to 2 the way is about
  // 253 long, which gives 23 dots. A way shorter than the spacing gives none, and the loop never
  // divides by zero.
  const int count = static_cast<int>(way.length() / kDotSpacing);
  std::vector<Vec2> dots;
  dots.reserve(count);
  for (int k = 1; k <= count; ++k) {
    dots.push_back(start + way * static_cast<float>(k) / static_cast<float>(count));
  }
  return dots;
}

}  // namespace zenith::rules
