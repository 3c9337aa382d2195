// The tables behind dataTask, each in the order of its ids.
#pragma once

#include <span>

#include "app/tables/dataTask.h"

namespace zenith::datas {

std::span<const TaskSetting> Task1Conf();
std::span<const TaskSetting> Task2Conf();
std::span<const TaskSetting> Task3Conf();
std::span<const TaskSetting> Task4Conf();
std::span<const TaskSetting> Task5Conf();

}  // namespace zenith::datas
