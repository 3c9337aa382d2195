// The player's tasks: how far each has come, what counts toward the daily ones, and the claiming of rewards.
#pragma once

#include <vector>

#include "app/tables/dataTask.h"
#include "app/tables/dataUser.h"

namespace zenith::rules {

// One line of the task list. The first three are chains, which move to their next row with each claim.
enum class Task {
  ClearStage,
  ThreeStars,
  EquipmentLevel,
  FirstConsolidation,
  MoreConsolidations,
  FirstAdvance,
  MoreAdvances,
  TreasureHunt,
  NormalStages,
  EliteStages,
  BossStages,
};

constexpr bool isDaily(Task task) { return task > Task::EquipmentLevel; }

// In the order in which the list groups the daily tasks.
enum class TaskState { Claimable, NotDone, Claimed };

struct TaskStatus {
  TaskSetting row;  // A chain's current row; its last once that has been claimed.
  TaskState state = TaskState::NotDone;
};

TaskStatus statusOf(const DataUser& profile, Task task);
// All tasks: the chains, then the daily ones by their state.
std::vector<Task> taskList(const DataUser& profile);
// How many can be claimed now, whatever the stamina. Cheap enough for every frame.
int getIconNum(const DataUser& profile);

enum class Claim { Paid, StaminaFull, NotClaimable };

// Pays the reward of the task's row and saves. Nothing changes unless it is paid.
Claim claimTask(DataUser& profile, Task task);

// Counts one operation or won stage toward the daily tasks of that type, and writes the profile.
void countTowardDailyTasks(DataUser& profile, TaskType type);

}  // namespace zenith::rules
