// The tasks: three chains and two daily sets. An id without a row, as past the end of a chain, gives nothing.
#pragma once

#include <optional>
#include <string_view>

namespace zenith {

enum class TaskType {
  StageClear = 1,
  EquipmentLevel,
  NormalStages,
  EliteStages,
  BossStages,
  Consolidation,
  Advance,
  TreasureHunt,
};

struct TaskSetting {
  int id = 0;
  TaskType type = TaskType::StageClear;
  int level = 0;  // A stage task's level id, or an equipment level.
  int star = 0;   // The stars that a stage task asks for.
  int num = 0;    // The operations or wins that a daily task asks for.
  int diamond = 0;
  int coins = 0;
  int energy = 0;
  std::string_view describe;
};

namespace dataTask {

std::optional<TaskSetting> getTask1(int id);  // Clear a stage: 1 to 51.
std::optional<TaskSetting> getTask2(int id);  // Three stars: 101 to 151.
std::optional<TaskSetting> getTask3(int id);  // Equipment level: 201 to 210.
std::optional<TaskSetting> getTask4(int id);  // Daily operations: 501 to 505.
std::optional<TaskSetting> getTask5(int id);  // Daily stages: 601 to 603.

// Which daily stage task a win on this level counts toward: NormalStages, EliteStages or BossStages.
TaskType stageTypeOf(int level);

}  // namespace dataTask
}  // namespace zenith
