// The player's profile as plain data. Its members carry the names that they have in the file.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/tables/Equipment.h"
#include "app/tables/ItemId.h"
#include "engine/base/DateTime.h"

namespace zenith {

inline constexpr int kMaxEnergy = 100;
inline constexpr int kTaskClaimed = 2000;  // A daily counter at or above this has paid its reward.
// Far beyond play, and low enough that two amounts can be added.
inline constexpr std::int64_t kMaxAmount = 4'000'000'000'000'000'000;

enum class EquipTag { InDepot = 0, Equipped = 1 };

// One owned piece. Equipping swaps `id`, `experience`, `level` and `attack`; uuids and tags never move.
struct EquipRecord {
  std::string uuid;
  int id = 0;
  int experience = 0;
  int level = 1;
  double attack = 0;  // As last stored. What counts is `equipAttack` at the level.
  EquipTag tag = EquipTag::InDepot;

  bool operator==(const EquipRecord&) const = default;
};

// One owned material or resource.
struct DepotItem {
  std::string uuid;
  ItemId id = 0;

  bool operator==(const DepotItem&) const = default;
};

struct LevelRecord {
  int star = 0;        // The best result; 0 until the level is won.
  int time = 0;        // Wins today.
  int total = 0;       // Wins ever.
  bool state = false;  // The three-star bonus has been paid.

  bool operator==(const LevelRecord&) const = default;
};

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;

  auto operator<=>(const Date&) const = default;
};

// Today's wins on one kind of stage.
struct DailyStageTask {
  int num = 0;
  bool isFinish1 = false;  // The reward has been claimed.
  bool isFinish3 = false;

  bool operator==(const DailyStageTask&) const = default;
};

struct TaskProgress {
  // The current row of each chain. A finished stage chain stands one past its last row.
  int task1 = 1;
  int task2 = 101;
  int task3 = 201;
  // Today's counters for the rows 501 to 505.
  int task41 = 0;
  int task42 = 0;
  int task43 = 0;
  int task44 = 0;
  int task45 = 0;
  // Normal, elite and boss stages: the rows 601 to 603.
  DailyStageTask task51;
  DailyStageTask task52;
  DailyStageTask task53;

  bool operator==(const TaskProgress&) const = default;
};

struct EquippedPieces {
  EquipRecord body;
  EquipRecord armor;
  EquipRecord wingman;
  EquipRecord weapon;

  EquipRecord& operator[](Slot slot) { return this->*memberOf(slot); }
  const EquipRecord& operator[](Slot slot) const { return this->*memberOf(slot); }
  bool operator==(const EquippedPieces&) const = default;

 private:
  static constexpr EquipRecord EquippedPieces::*memberOf(Slot slot) {
    switch (slot) {
      case Slot::Body: return &EquippedPieces::body;
      case Slot::Armor: return &EquippedPieces::armor;
      case Slot::Wingman: return &EquippedPieces::wingman;
      case Slot::Weapon: break;
    }
    return &EquippedPieces::weapon;
  }
};

// Records by uuid. A record keeps its address while others come and go.
template <typename Record>
using ByUuid = std::map<std::string, Record, std::less<>>;

struct Depot {
  ByUuid<EquipRecord> equipment;
  ByUuid<DepotItem> resource;
  ByUuid<DepotItem> material;

  bool operator==(const Depot&) const = default;
};

struct UserData {
  std::int64_t energy = kMaxEnergy;  // Stamina.
  std::int64_t diamond = 100;
  std::int64_t coins = 5000;
  std::int64_t depotCapacity = 1'000'000'000;
  bool isFirstPass = false;        // A level was won for the first time, and the map has yet to show it.
  std::deque<LevelRecord> levels;  // Level 1 comes first.
  Date daily;                      // The day of the last daily reset.
  engine::DateTime energyUpdate;   // Stamina has been credited up to this time.
  TaskProgress task;
  int boomNum = 3;     // Bombs.
  int protectNum = 3;  // Shields.
  EquippedPieces prop;
  Depot depot;

  bool operator==(const UserData&) const = default;
};

}  // namespace zenith
