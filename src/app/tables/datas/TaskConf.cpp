/*
 * Supplies the five task tables as spans over static data. Three are typed out as constants; the
 * two with a row for each stage are generated on the first call and then kept. A generated table
 * is built in two steps, first the texts and then the rows, because the rows only view the texts.
 * The ids of the tables start at 1, 101, 201, 501 and 601 and do not overlap.
 */
#include "app/tables/datas/TaskConf.h"

#include <fmt/core.h>

#include <string>

#include "app/tables/datas/Rows.h"

namespace zenith::datas {
namespace {

using enum TaskType;

// Must not exceed 100, or the ids of the first table would run into those of the second, which
// start at 101.
constexpr int kStageTasks = 51;
// Feeds both the reward and its text, so the two cannot drift apart.
constexpr int kThreeStarDiamonds = 20;

// id, type, level, star, num, diamond, coins, energy, describe
// clang-format off
constexpr auto kEquipmentTasks = std::to_array<TaskSetting>({
    {201, EquipmentLevel, 10, 0, 0, 40, 3000, 0, "Own a 10 - level armour\nreward:3000 coins    40 diamonds"},
    {202, EquipmentLevel, 20, 0, 0, 40, 3000, 0, "Own a 20 - level armour\nreward:3000 coins     40 diamonds"},
    {203, EquipmentLevel, 30, 0, 0, 40, 5000, 0, "Own a 30 - level armour\nreward:5000 coins     40 diamonds"},
    {204, EquipmentLevel, 40, 0, 0, 40, 5000, 0, "Own a 40 - level armour\nreward:5000 coins     40 diamonds"},
    {205, EquipmentLevel, 50, 0, 0, 40, 10000, 0, "Own a 50 - level armour\nreward:10000 coins     40 diamonds"},
    {206, EquipmentLevel, 60, 0, 0, 40, 10000, 0, "Own a 60 - level armour\nreward:10000 coins     40 diamonds"},
    {207, EquipmentLevel, 70, 0, 0, 40, 13000, 0, "Own a 70 - level armour\nreward:13000 coins     40 diamonds"},
    {208, EquipmentLevel, 80, 0, 0, 40, 13000, 0, "Own a 80 - level armour\nreward:13000 coins     40 diamonds"},
    {209, EquipmentLevel, 90, 0, 0, 40, 20000, 0, "Own a 90 - level armour\nreward:20000 coins     40 diamonds"},
    {210, EquipmentLevel, 100, 0, 0, 40, 20000, 0, "Own a 100 - level armour\nreward:20000 coins     40 diamonds"},
});

// The fields give diamonds before coins, but the texts name coins first. Row 502 asks for 3
// upgrades and pays 20 diamonds and 2000 coins. The texts are typed by hand, so change them with
// the numbers.
constexpr auto kDailyOperations = std::to_array<TaskSetting>({
    {501, Consolidation, 0, 0, 1, 10, 500, 0, "upgrade arms 1 time\nreward:500 coins    10 diamonds"},
    {502, Consolidation, 0, 0, 3, 20, 2000, 0, "upgrade arms 3 times\nreward:2000 coins    20 diamonds"},
    {503, Advance, 0, 0, 1, 30, 1000, 0, "advanced arms 1 time\nreward:1000 coins    30 diamonds"},
    {504, Advance, 0, 0, 2, 40, 2000, 0, "advanced arms 2 times\nreward:2000 coins    40 diamonds"},
    {505, TreasureHunt, 0, 0, 1, 100, 5000, 0, "Discovery 1 time\nreward:5000 coins    100 diamonds"},
});

// These pay in energy alone, which the texts call strength: row 601 asks for 5 stages and gives
// 20.
constexpr auto kDailyStages = std::to_array<TaskSetting>({
    {601, NormalStages, 0, 0, 5, 0, 0, 20, "Challenge 5 times of normal stage\nreward:20 strength"},
    {602, EliteStages, 0, 0, 3, 0, 0, 30, "Challenge 3 times of Elite stage\nreward:30 strength"},
    {603, BossStages, 0, 0, 1, 0, 0, 50, "Challenge 1 time of BOSS stage\nreward:50 strength"},
});
// clang-format on

int clearCoins(int level) {
  // Any type other than boss or elite pays the 500 of a normal stage.
  switch (dataTask::stageTypeOf(level)) {
    case BossStages: return 3000;
    case EliteStages: return 1000;
    default: return 500;
  }
}

}  // namespace

std::span<const TaskSetting> Task1Conf() {
  // Must be static and come before the rows, whose descriptions point into these strings.
  static const auto texts = tabulate<kStageTasks>([](int level) {
    return fmt::format("Finish the stage {}     reward:{} coins", level, clearCoins(level));
  });
  static const auto rows = tabulate<kStageTasks>([](int level) {
    // Levels count from 1 and the array from 0, so level 1 takes text 0.
    return TaskSetting{
        .id = level, .level = level, .star = 1, .coins = clearCoins(level), .describe = texts.at(level - 1)};
  });
  return rows;
}

std::span<const TaskSetting> Task2Conf() {
  static const auto texts = tabulate<kStageTasks>([](int level) {
    return fmt::format("Finish the stage {} in 3 star\nreward:{} diamonds", level, kThreeStarDiamonds);
  });
  static const auto rows = tabulate<kStageTasks>([](int level) {
    // Stage 7 gets id 107 here and id 7 in the first table.
    return TaskSetting{.id = 100 + level,
                       .level = level,
                       .star = 3,
                       .diamond = kThreeStarDiamonds,
                       .describe = texts.at(level - 1)};
  });
  return rows;
}

std::span<const TaskSetting> Task3Conf() { return kEquipmentTasks; }
std::span<const TaskSetting> Task4Conf() { return kDailyOperations; }
std::span<const TaskSetting> Task5Conf() { return kDailyStages; }

}  // namespace zenith::datas
