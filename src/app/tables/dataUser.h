// The live profile, its operations and its saving.
//
// Stamina, diamonds and coins are mirrored in the key-value store, and the mirrors win over the file. Each
// operation says how it is saved: [store] and [file] at once, [memory] with the next write of the file.
// A record handed out by pointer or reference is part of the profile, and valid until it is itself sold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/Skill.h"
#include "app/tables/UserData.h"
#include "engine/base/Platform.h"

namespace zenith {

// An equipped piece together with what the catalogue says of it.
struct EquipSlotData {
  std::string uuid;
  int id = 0;
  int level = 0;
  int experience = 0;
  double attack = 0;  // For armour, the fighter's life.
  double maxAttack = 0;
  int minLevel = 0;
  int maxLevel = 0;
  int quality = 0;
  int type = 0;
  std::string_view name;
  std::string_view describe;
  std::optional<SkillSetting> skill;
};

// New values for the members of `TaskProgress`: _n is `num`, _i1 is `isFinish1` and _i3 is `isFinish3`.
struct TaskPatch {
  std::optional<int> task1, task2, task3;
  std::optional<int> task41, task42, task43, task44, task45;
  std::optional<int> task51_n, task52_n, task53_n;
  std::optional<bool> task51_i1, task52_i1, task53_i1;
  std::optional<bool> task51_i3, task52_i3, task53_i3;
};

// What a new player starts with.
UserData firstRunProfile(engine::UniqueIds& ids);

class DataUser {
 public:
  // Loads the profile, or makes the first one. A file that cannot be used is moved aside, never overwritten.
  DataUser(engine::Files& files, engine::KeyValueStore& store, engine::UniqueIds& ids, engine::Log& log);
  explicit DataUser(const engine::Platform& platform)
      : DataUser(platform.files, platform.store, platform.ids, platform.log) {}
  DataUser(const DataUser&) = delete;
  DataUser& operator=(const DataUser&) = delete;

  // Saving. A failed write is logged and leaves the old file; play goes on.
  void writePlayerData2File();
  void flushJson();  // Writes the file, then takes the three amounts from their mirrors.
  void flushData();  // Writes the mirrors.
  void saveAll();    // Mirrors, the rest of the store and the file: for when the game closes.

  // Amounts. A fraction of the result is dropped.
  std::int64_t getEnergy() const { return user_data.energy; }
  std::int64_t getDiamond() const { return user_data.diamond; }
  std::int64_t getCoins() const { return user_data.coins; }
  void increaseEnergy(double amount);   // [store] At most 100; it has no floor.
  void increaseDiamond(double amount);  // [store] At least 0.
  void increaseCoins(double amount);    // [store] At least 0.

  int getBoomNum() const { return user_data.boomNum; }
  int getProtectNum() const { return user_data.protectNum; }
  void increaseBoomNum(int count);     // [file] for a gain, else [memory]
  void increaseProtectNum(int count);  // [file] for a gain, else [memory]

  // Days and tasks.
  const Date& getDaily() const { return user_data.daily; }
  const engine::DateTime& getEnergyUpdate() const { return user_data.energyUpdate; }
  const TaskProgress& getTask() const { return user_data.task; }
  void setDaily(const Date& date);                     // [file]
  void setEnergyUpdate(const engine::DateTime& time);  // [file]
  void setTask(const TaskPatch& patch);                // [file]

  // Levels, by id.
  const std::deque<LevelRecord>& getLevels() const { return user_data.levels; }
  const LevelRecord* findLevel(int level) const;  // Null where there is no record.
  bool getIsFirstPass() const { return user_data.isFirstPass; }
  void setIsFirstPass(bool value);                         // [file]
  void insertLevel(int level, const LevelRecord& record);  // [file]
  void passLevel(int level, int star);                     // [file], or [memory] below the best result
  void increaseLevelTime(int level);                       // [file] Counts a win of today.
  void freshLevelTime();                                   // [file] Forgets today's wins.
  void setLevelsState(int level, bool bonusPaid);          // [memory]

  // The equipped pieces.
  EquipRecord& getEquipped(Slot slot) { return user_data.prop[slot]; }
  EquipSlotData getSlotData(Slot slot) const;
  EquipSlotData getBodyData() const { return getSlotData(Slot::Body); }
  EquipSlotData getArmorData() const { return getSlotData(Slot::Armor); }
  EquipSlotData getWingmanData() const { return getSlotData(Slot::Wingman); }
  EquipSlotData getWeaponsData() const { return getSlotData(Slot::Weapon); }
  double getCombatPower() const;
  int getMaxLevel() const;  // Of all pieces, equipped or not.

  // The depot.
  std::int64_t getDepotMaxCapacity() const { return user_data.depotCapacity; }
  int getPropCount() const;         // Equipment and resources; materials take no room.
  void increaseDepotMaxCapacity();  // [memory] By 10.

  // [file] A new piece is at the lowest level of its band.
  EquipRecord& addEquipment(int equipmentId);
  DepotItem& addResource(ItemId id);
  DepotItem& addMaterial(ItemId id);
  // [memory] The same, for a batch that is written once at its end.
  EquipRecord& gift_addEquipment(int equipmentId);
  DepotItem& gift_addResource(ItemId id);
  DepotItem& gift_addMaterial(ItemId id);
  // [memory] They only remove the entry, if there is one.
  void sellEquipment(std::string_view uuid);
  void sellResource(std::string_view uuid);
  void sellMaterial(std::string_view uuid);

  // Highest quality first; then by id, highest level and uuid.
  std::vector<EquipRecord*> getDepotEquiment();
  std::vector<DepotItem*> getDepotResource();
  std::vector<DepotItem*> getDepotMaterial();
  // The depot's pieces that fit a slot, in that order, after the equipped one.
  std::vector<EquipRecord*> getAll(Slot slot, bool withEquipped = true);
  std::vector<EquipRecord*> getAllBody(bool withEquipped = true) { return getAll(Slot::Body, withEquipped); }
  std::vector<EquipRecord*> getAllArmor(bool withEquipped = true) {
    return getAll(Slot::Armor, withEquipped);
  }
  std::vector<EquipRecord*> getAllWingman(bool withEquipped = true) {
    return getAll(Slot::Wingman, withEquipped);
  }
  std::vector<EquipRecord*> getAllWeapon(bool withEquipped = true) {
    return getAll(Slot::Weapon, withEquipped);
  }

  UserData user_data;

 private:
  bool readPlayerDataFromFile();
  bool setDamagedFileAside();
  void readData();
  void saveData();
  void setAmounts(std::int64_t energy, std::int64_t diamond, std::int64_t coins);
  bool isFirstRun() const;
  void finishFirstRun();
  LevelRecord& levelRecord(int level);
  std::string newUuid();
  DepotItem& addItem(ByUuid<DepotItem>& items, ItemId id);

  engine::Files& files_;
  engine::KeyValueStore& store_;
  engine::UniqueIds& ids_;
  engine::Log& log_;
  bool damagedFileInPlace_ = false;
};

}  // namespace zenith
