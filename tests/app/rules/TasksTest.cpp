/*
 * Drives the task rules through a profile kept in memory files. Tests change progress, either
 * directly or by counting actions, then read the task list back as row ids, optionally limited to
 * one state. Claims are also checked through a second ProfileRun on the same files, which sees
 * only what was saved.
 */
#include "app/rules/Tasks.h"

#include <gmock/gmock.h>

#include "app/tables/ProfileFixture.h"
#include "platform/headless/MemoryFiles.h"

namespace zenith::rules {
namespace {

using testing::ElementsAre;

class TasksTest : public testing::Test {
 protected:
  std::vector<int> rowIds(std::optional<TaskState> only = {}) {
    std::vector<int> ids;
    for (const Task task : taskList(profile)) {
      const auto [row, state] = statusOf(profile, task);
      // Without a filter the state is compared with itself, so no row is left out.
      if (only.value_or(state) == state) ids.push_back(row.id);
    }
    return ids;
  }

  void count(TaskType type, int times) {
    for (int i = 0; i < times; ++i) countTowardDailyTasks(profile, type);
  }

  // The order of these members matters: the run is built on the files, and the profile refers into
  // the run.
  platform::MemoryFiles files;
  test::ProfileRun run{files};
  DataUser& profile = run.user;
};

TEST_F(TasksTest, DailyTasksAreGroupedByStateBehindTheChains) {
  EXPECT_THAT(rowIds(), ElementsAre(1, 101, 201, 501, 504, 502, 505, 503, 601, 602, 603));
  EXPECT_EQ(getIconNum(profile), 0);

  profile.passLevel(1, 3);
  // The counts of 99 make 503 and 603 claimable, so they lead the daily rows. A value past
  // kTaskClaimed still reads as claimed, which sends 501 to the end beside 601.
  profile.setTask({.task1 = 2, .task41 = kTaskClaimed + 1, .task43 = 99, .task53_n = 99, .task51_i1 = true});
  EXPECT_THAT(rowIds(), ElementsAre(2, 101, 201, 503, 603, 504, 502, 505, 602, 501, 601));
  EXPECT_EQ(getIconNum(profile), 3);
}

TEST_F(TasksTest, EachDailyTaskCountsWhatItsRowAsksForAndPaysOnce) {
  for (const Task task : taskList(profile)) {
    if (!isDaily(task)) continue;
    profile.user_data.task = {};
    // Starting from zero energy lets the last check compare with the row's reward alone.
    profile.increaseEnergy(-static_cast<double>(profile.getEnergy()));
    const TaskSetting row = statusOf(profile, task).row;
    SCOPED_TRACE(row.id);

    // One short of the goal must not pay; the next count must.
    count(row.type, row.num - 1);
    EXPECT_EQ(claimTask(profile, task), Claim::NotClaimable);
    count(row.type, 1);
    for (const Task other : taskList(profile)) {
      const TaskStatus status = statusOf(profile, other);
      // Tasks of one type share their progress, so rows with a smaller or equal goal open
      // together.
      EXPECT_EQ(status.state == TaskState::Claimable,
                status.row.type == row.type && status.row.num <= row.num);
    }

    const UserData before = profile.user_data;
    EXPECT_EQ(claimTask(profile, task), Claim::Paid);
    count(row.type, row.num);
    EXPECT_EQ(claimTask(profile, task), Claim::NotClaimable);

    const test::ProfileRun next(files);
    EXPECT_THAT(rowIds(TaskState::Claimed), ElementsAre(row.id));
    EXPECT_EQ(next.user.getTask(), profile.getTask());
    EXPECT_EQ(next.user.getCoins(), before.coins + row.coins);
    EXPECT_EQ(next.user.getDiamond(), before.diamond + row.diamond);
    EXPECT_EQ(next.user.getEnergy(), row.energy);
  }
}

TEST_F(TasksTest, ChainsAskForTheirStarsAndForALevelAboveTheRows) {
  profile.insertLevel(1, {});
  EquipRecord& spare = profile.addEquipment(1);
  // Reaching the row's level is not enough: row 201 opens one level above it.
  spare.level = dataTask::getTask3(201)->level;
  EXPECT_THAT(rowIds(TaskState::Claimable), ElementsAre());

  profile.passLevel(1, 2);
  EXPECT_THAT(rowIds(TaskState::Claimable), ElementsAre(1));

  profile.passLevel(1, 3);
  ++spare.level;
  EXPECT_THAT(rowIds(TaskState::Claimable), ElementsAre(1, 101, 201));
}

}  // namespace
}  // namespace zenith::rules
