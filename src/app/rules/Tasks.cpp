/*
 * Judges each task by comparing its table row with the player's progress, and pays out rewards.
 * statusOf is the one source of a task's state: the list, the count of claimable tasks and the
 * claim itself all rest on it. Changes to progress are built as patches and handed to setTask.
 */
#include "app/rules/Tasks.h"

#include <algorithm>
#include <array>

namespace zenith::rules {
namespace {

using enum Task;

// The three chains must stay in front, because taskList sorts everything from the first daily task
// on. Among daily tasks of equal state this order decides.
constexpr std::array kListOrder{ClearStage,   ThreeStars,         EquipmentLevel, FirstConsolidation,
                                MoreAdvances, MoreConsolidations, TreasureHunt,   FirstAdvance,
                                NormalStages, EliteStages,        BossStages};

TaskState claimableIf(bool complete) { return complete ? TaskState::Claimable : TaskState::NotDone; }

// Progress one past the last row means that the chain is finished. With 20 rows, progress 21 finds
// no row, so row 20 is shown as claimed.
template <class IsComplete>
TaskStatus chainStatus(std::optional<TaskSetting> (&rowOf)(int), int id, IsComplete isComplete) {
  if (const auto row = rowOf(id)) return {*row, claimableIf(isComplete(*row))};
  return {rowOf(id - 1).value_or(TaskSetting{}), TaskState::Claimed};
}

// One number serves as both counter and claimed mark. Operations counted after the claim only
// raise it further, so the task stays claimed.
TaskStatus operationStatus(int id, int counter) {
  const TaskSetting row = dataTask::getTask4(id).value();
  return {row, counter >= kTaskClaimed ? TaskState::Claimed : claimableIf(counter >= row.num)};
}

// Here the claim has a flag of its own, and the wins can go on counting beside it.
TaskStatus stageStatus(int id, const DailyStageTask& wins) {
  const TaskSetting row = dataTask::getTask5(id).value();
  return {row, wins.isFinish1 ? TaskState::Claimed : claimableIf(wins.num >= row.num)};
}

// A chain steps to its next row, an operation's counter is overwritten with the claimed mark, and
// a stage task gets its flag set. BossStages leaves the switch for the last return, so that every
// path returns a patch.
TaskPatch progressAfterClaim(Task task, const TaskProgress& progress) {
  switch (task) {
    case ClearStage: return {.task1 = progress.task1 + 1};
    case ThreeStars: return {.task2 = progress.task2 + 1};
    case EquipmentLevel: return {.task3 = progress.task3 + 1};
    case FirstConsolidation: return {.task41 = kTaskClaimed};
    case MoreConsolidations: return {.task42 = kTaskClaimed};
    case FirstAdvance: return {.task43 = kTaskClaimed};
    case MoreAdvances: return {.task44 = kTaskClaimed};
    case TreasureHunt: return {.task45 = kTaskClaimed};
    case NormalStages: return {.task51_i1 = true};
    case EliteStages: return {.task52_i1 = true};
    case BossStages: break;
  }
  return {.task53_i1 = true};
}

TaskPatch progressAfter(TaskType done, const TaskProgress& progress) {
  switch (done) {
    // One operation counts toward two tasks at once, the first and the larger one.
    case TaskType::Consolidation: return {.task41 = progress.task41 + 1, .task42 = progress.task42 + 1};
    case TaskType::Advance: return {.task43 = progress.task43 + 1, .task44 = progress.task44 + 1};
    case TaskType::TreasureHunt: return {.task45 = progress.task45 + 1};
    case TaskType::NormalStages: return {.task51_n = progress.task51.num + 1};
    case TaskType::EliteStages: return {.task52_n = progress.task52.num + 1};
    case TaskType::BossStages: return {.task53_n = progress.task53.num + 1};
    case TaskType::StageClear:
    // These belong to the chains, which are judged by the level records and have no counter, so
    // the patch stays empty.
    case TaskType::EquipmentLevel: break;
  }
  return {};
}

}  // namespace

TaskStatus statusOf(const DataUser& profile, Task task) {
  const auto hasStars = [&](const TaskSetting& row) {
    // A level without a record counts as not done.
    const LevelRecord* record = profile.findLevel(row.level);
    return record && record->star >= row.star;
  };
  // The player must be beyond the row's level: for level 5 the highest level has to be at least 6.
  const auto hasPassedLevel = [&](const TaskSetting& row) { return profile.getMaxLevel() > row.level; };

  const TaskProgress& progress = profile.getTask();
  switch (task) {
    case ClearStage: return chainStatus(dataTask::getTask1, progress.task1, hasStars);
    case ThreeStars: return chainStatus(dataTask::getTask2, progress.task2, hasStars);
    case EquipmentLevel: return chainStatus(dataTask::getTask3, progress.task3, hasPassedLevel);
    case FirstConsolidation: return operationStatus(501, progress.task41);
    case MoreConsolidations: return operationStatus(502, progress.task42);
    case FirstAdvance: return operationStatus(503, progress.task43);
    case MoreAdvances: return operationStatus(504, progress.task44);
    case TreasureHunt: return operationStatus(505, progress.task45);
    case NormalStages: return stageStatus(601, progress.task51);
    case EliteStages: return stageStatus(602, progress.task52);
    case BossStages: break;
  }
  return stageStatus(603, progress.task53);
}

std::vector<Task> taskList(const DataUser& profile) {
  std::vector<Task> tasks(kListOrder.begin(), kListOrder.end());
  // The sort follows the order of the values in TaskState: claimable, not done, claimed. Being
  // stable, it leaves ties in the order of kListOrder.
  std::ranges::stable_sort(std::ranges::find_if(tasks, isDaily), tasks.end(), {},
                           [&](Task task) { return statusOf(profile, task).state; });
  return tasks;
}

int getIconNum(const DataUser& profile) {
  return static_cast<int>(std::ranges::count(kListOrder, TaskState::Claimable,
                                             [&](Task task) { return statusOf(profile, task).state; }));
}

Claim claimTask(DataUser& profile, Task task) {
  // The row is copied here, before the progress moves on, so a chain pays for the row just claimed
  // and not for the next.
  const auto [row, state] = statusOf(profile, task);
  if (state != TaskState::Claimable) return Claim::NotClaimable;
  // A full bar blocks only rewards that contain stamina. The task stays claimable until some has
  // been spent.
  if (row.energy > 0 && profile.getEnergy() >= kMaxEnergy) return Claim::StaminaFull;

  profile.setTask(progressAfterClaim(task, profile.getTask()));
  if (row.diamond > 0) profile.increaseDiamond(row.diamond);
  if (row.coins > 0) profile.increaseCoins(row.coins);
  if (row.energy > 0) profile.increaseEnergy(row.energy);
  return Claim::Paid;
}

void countTowardDailyTasks(DataUser& profile, TaskType type) {
  profile.setTask(progressAfter(type, profile.getTask()));
}

}  // namespace zenith::rules
