/*
 * Checks what the map derives from the stored level records: levels cleared, total stars, the
 * current level and whether it is locked. It also checks the geometry of the nodes and of the
 * roads between them. Records are stored in level order, so a list of stars is enough to describe
 * a player.
 */
#include "app/rules/MapProgress.h"

#include <gtest/gtest.h>

#include "app/tables/ProfileFixture.h"
#include "app/tables/dataLevel.h"
#include "platform/headless/MemoryFiles.h"

namespace zenith::rules {
namespace {

using engine::Vec2;

MapProgress progressOf(const std::vector<int>& stars, bool isFirstPass = false) {
  platform::MemoryFiles files;
  test::ProfileRun run(files);
  for (const int star : stars) run.user.user_data.levels.push_back({.star = star});
  run.user.user_data.isFirstPass = isFirstPass;
  return mapProgress(run.user);
}

// A zero counts as uncleared only at the end: {3, 2, 0} has two levels cleared, but {2, 0, 1} has
// three. With every level cleared there is no current level, and so nothing to unlock.
TEST(MapProgressTest, OnlyALastRecordWithoutStarsIsUncleared) {
  const struct {
    std::vector<int> stars;
    int cleared;
    int total;
  } cases[] = {{{}, 0, 0}, {{0}, 0, 0}, {{3, 2, 0}, 2, 5}, {{3, 2, 1}, 3, 6}, {{2, 0, 1}, 3, 3}};
  for (const auto& [stars, cleared, total] : cases) {
    SCOPED_TRACE(testing::PrintToString(stars));
    const MapProgress progress = progressOf(stars);
    EXPECT_EQ(progress.clearedCount, cleared);
    EXPECT_EQ(progress.starTotal, total);
    EXPECT_EQ(progress.currentLevel, cleared + 1);
  }

  const MapProgress finished = progressOf(std::vector(dataLevel::getLevelCnt(), 1), true);
  EXPECT_EQ(finished.currentLevel, std::nullopt);
  EXPECT_FALSE(finished.isUnlockDue);
}

TEST(MapProgressTest, ALevelOpensAtExactlyItsCondition) {
  // Needs a level whose condition is above the level - 1 stars that one star each would give, so
  // that missing is at least 1.
  int level = 2;
  while (dataLevel::getLevelInfo(level).value().condition < level) ++level;
  std::vector stars(level - 1, 1);
  const int missing = dataLevel::getLevelInfo(level)->condition - (level - 1);

  // Puts the total one star below the condition. If level 5 asked for 8, four single stars would
  // leave 4 missing, and raising the first by 3 gives 7.
  stars.front() += missing - 1;
  EXPECT_TRUE(progressOf(stars, true).isLocked);
  EXPECT_FALSE(progressOf(stars, true).isUnlockDue);
  ++stars.front();
  EXPECT_FALSE(progressOf(stars, true).isLocked);
  EXPECT_TRUE(progressOf(stars, true).isUnlockDue);
  // The unlock is due only while isFirstPass is set, although the level is open either way.
  EXPECT_FALSE(progressOf(stars, false).isUnlockDue);
}

TEST(MapProgressTest, LaterNodesRepeatInBlocksAndRoadsEndOnThem) {
  EXPECT_EQ(nodePosition(52), (Vec2{350, 8540}));
  EXPECT_EQ(nodePosition(93), (Vec2{350, 15590}));
  EXPECT_EQ(nodePosition(102).y, 16910);
  EXPECT_EQ(roadDots(16).size(), 15);
  // Stops before the last level, which has no next node for its road to end on.
  for (int level = 1; level < dataLevel::getLevelCnt(); ++level) {
    ASSERT_GE(roadDots(level).size(), 15) << level;
    EXPECT_EQ(roadDots(level).back(), nodePosition(level + 1)) << level;
  }
}

}  // namespace
}  // namespace zenith::rules
