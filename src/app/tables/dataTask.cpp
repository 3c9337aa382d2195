/*
 * Finds a task's row by id in the table of its chain or daily set, and sorts levels into the three
 * kinds that the daily stage tasks count.
 */
#include "app/tables/dataTask.h"

#include <algorithm>

#include "app/tables/datas/Rows.h"
#include "app/tables/datas/TaskConf.h"

namespace zenith::dataTask {

std::optional<TaskSetting> getTask1(int id) { return datas::rowById(datas::Task1Conf(), id); }
std::optional<TaskSetting> getTask2(int id) { return datas::rowById(datas::Task2Conf(), id); }
std::optional<TaskSetting> getTask3(int id) { return datas::rowById(datas::Task3Conf(), id); }
std::optional<TaskSetting> getTask4(int id) { return datas::rowById(datas::Task4Conf(), id); }
std::optional<TaskSetting> getTask5(int id) { return datas::rowById(datas::Task5Conf(), id); }

TaskType stageTypeOf(int level) {
  // Both lists must stay ascending, since binary_search relies on it. Level 11 is found here, 15
  // in the next list and 12 in neither, which makes it normal.
  constexpr std::array kBossLevels{4, 11, 21, 31, 41, 51};
  constexpr std::array kEliteLevels{8, 15, 18, 25, 28, 35, 38, 45, 48};
  if (std::ranges::binary_search(kBossLevels, level)) return TaskType::BossStages;
  if (std::ranges::binary_search(kEliteLevels, level)) return TaskType::EliteStages;
  return TaskType::NormalStages;
}

}  // namespace zenith::dataTask
