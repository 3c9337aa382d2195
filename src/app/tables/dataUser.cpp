/*
 * Keeps the player's profile in memory and saves it in two places: a file for the profile and a
 * key-value store for three amounts. The constructor settles which of the two can be used. After
 * that, an operation changes user_data and ends in flushData for an amount, in flushJson for most
 * other things, or leaves the change in memory. Both flushes finish by loading the amounts from
 * the store, so an amount set directly in user_data is lost at the next flushJson unless flushData
 * comes first. The FirstIn flag links the two places: it turns false once a profile is in the
 * file.
 */
#include "app/tables/dataUser.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/tables/ProfileJson.h"
#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "configofgame.h"

namespace zenith {
namespace {

constexpr std::string_view kFirstIn = "FirstIn";  // True, or missing, until a profile has been written.
constexpr int kDepotExpansion = 10;

// Every id in a profile has a row: the file is checked when it is read.
EquipSetting settingOf(const EquipRecord& piece) { return dataProp::getPlayerEquip(piece.id).value(); }

// Clamps before the cast, because converting a double beyond the range of int64 is undefined
// behaviour. The cast itself drops the fraction toward zero.
std::int64_t wholeAmount(double amount) {
  constexpr auto kLimit = static_cast<double>(kMaxAmount);
  return static_cast<std::int64_t>(std::clamp(amount, -kLimit, kLimit));
}

std::int64_t validBalance(std::int64_t balance) { return std::clamp<std::int64_t>(balance, 0, kMaxAmount); }

// Only the upper end is a real limit of play: energy may go below zero, where a balance stops at
// 0.
std::int64_t validEnergy(std::int64_t energy) {
  return std::clamp<std::int64_t>(energy, -kMaxAmount, kMaxEnergy);
}

// Adds in whole numbers, which stay exact where a double would not.
std::int64_t balanceAfter(std::int64_t balance, double amount) {
  // Flooring the amount gives the floor of the exact sum, as the balance is whole. A balance of 10
  // with -2.5 becomes 10 - 3 = 7, just as 7.5 would round down; truncating the amount would leave
  // 8.
  return validBalance(balance + wholeAmount(std::floor(amount)));
}

template <typename T>
void patchField(T& field, const std::optional<T>& value) {
  // An empty optional leaves the field as it was, so a patch can set a value to 0 or false without
  // touching its neighbours.
  field = value.value_or(field);
}

template <typename Record>
void eraseRecord(ByUuid<Record>& records, std::string_view uuid) {
  // The uuid may be a view into the very record that is erased, so it must not be used after this.
  if (const auto entry = records.find(uuid); entry != records.end()) records.erase(entry);
}

// The lowest rank is listed first.
using Rank = std::tuple<int, int, int>;
// Quality and level are negated so that an ascending sort puts the highest first: quality 5, id 3,
// level 20 gives {-5, 3, -20}, ahead of the same piece at level 10 with {-5, 3, -10}.
Rank rankOf(const EquipRecord& piece) { return {-settingOf(piece).quality, piece.id, -piece.level}; }
Rank rankOf(const DepotItem& item) { return {-dataProp::getProp(item.id).value().quality, item.id, 0}; }

// Looks up each rank once, not at every comparison. The sort compares ranks alone and is stable,
// so equal ranks keep the order in which the map lists them. The pointers lead to the records in
// the map, not to copies.
template <typename Record>
std::vector<Record*> sorted(ByUuid<Record>& records) {
  using Ranked = std::pair<Rank, Record*>;
  std::vector<Ranked> ranked;
  ranked.reserve(records.size());
  for (auto& [uuid, record] : records) ranked.emplace_back(rankOf(record), &record);
  std::ranges::stable_sort(ranked, {}, &Ranked::first);

  std::vector<Record*> list(ranked.size());
  std::ranges::transform(ranked, list.begin(), &Ranked::second);
  return list;
}

}  // namespace

// Takes ids straight from the generator, without the check in newUuid, as there is no earlier
// record to clash with.
UserData firstRunProfile(engine::UniqueIds& ids) {
  const auto equipped = [&ids](int id, double attack) {
    return EquipRecord{.uuid = ids.next(), .id = id, .attack = attack, .tag = EquipTag::Equipped};
  };
  UserData profile;
  profile.prop = {.body = equipped(1, 240),
                  .armor = equipped(28, 1600),
                  .wingman = equipped(19, 240),
                  .weapon = equipped(10, 240)};
  const DepotItem tutorialStone{ids.next(), 24};
  profile.depot.resource.emplace(tutorialStone.uuid, tutorialStone);
  return profile;
}

// Loading and saving

DataUser::DataUser(engine::Files& files, engine::KeyValueStore& store, engine::UniqueIds& ids,
                   engine::Log& log)
    : files_(files), store_(store), ids_(ids), log_(log) {
  if (!readPlayerDataFromFile()) {
    user_data = firstRunProfile(ids_);
    // The mirrors can outlive the file, so a player whose file is gone or damaged keeps these
    // amounts. A key that is missing too falls back to the new profile's own figure.
    setAmounts(store_.getInteger(GAME_KEY.ENERGY_NUM, user_data.energy),
               store_.getInteger(GAME_KEY.DIAMOND_NUM, user_data.diamond),
               store_.getInteger(GAME_KEY.COINS_NUM, user_data.coins));
    saveAll();
  } else if (isFirstRun()) {
    // There is a profile, so it is the store that was lost.
    setAmounts(user_data.energy, user_data.diamond, user_data.coins);
    // The mirrors are written before the flag is cleared. In the other order, a stop in between
    // would make the next start read missing keys, and readData takes those as 0.
    saveData();
    finishFirstRun();
  } else {
    // Amounts are saved to the store alone when they change, so the file's figures may be older.
    readData();
  }
}

// Returns false for a missing file and for a damaged one, but only the second sets
// damagedFileInPlace_. user_data is assigned after decoding has succeeded, so a damaged file
// leaves it untouched.
bool DataUser::readPlayerDataFromFile() {
  if (!files_.exists(kProfileFile)) {
    if (!isFirstRun()) log_.write(fmt::format("{} is missing; starting a new profile", kProfileFile));
    return false;
  }
  try {
    const std::optional<std::string> text = files_.read(kProfileFile);
    if (!text) throw DamagedProfile("it cannot be read");
    user_data = decodeProfile(*text);
    return true;
  } catch (const DamagedProfile& damage) {
    log_.write(fmt::format("{} is damaged: {}; starting a new profile", kProfileFile, damage.what()));
    // The file stays where it is for now; the next write has to move it first.
    damagedFileInPlace_ = true;
    return false;
  }
}

bool DataUser::setDamagedFileAside() {
  std::string name = fmt::format("{}.damaged", kProfileFile);
  // Looks for the first free name, so earlier damaged files are kept: with .damaged and .damaged.2
  // taken, this one becomes .damaged.3.
  for (int number = 2; files_.exists(name); ++number) {
    name = fmt::format("{}.damaged.{}", kProfileFile, number);
  }
  if (files_.exists(kProfileFile)) {
    // The flag stays set on failure, so the caller gives up its write and the next write tries the
    // move again.
    if (!files_.rename(kProfileFile, name)) return false;
    log_.write(fmt::format("The damaged profile is kept as {}", name));
  }
  damagedFileInPlace_ = false;
  return true;
}

void DataUser::writePlayerData2File() {
  if (damagedFileInPlace_ && !setDamagedFileAside()) return;
  // The first run ends only when the file has really been written; after a failure the flag is
  // left for a later write to clear.
  if (files_.write(kProfileFile, encodeProfile(user_data))) finishFirstRun();
}

bool DataUser::isFirstRun() const { return store_.getBool(kFirstIn, true); }

void DataUser::finishFirstRun() {
  // Spares the store a write and a flush at every later save of the file.
  if (!isFirstRun()) return;
  store_.setBool(kFirstIn, false);
  store_.flush();
}

// Amounts from the store or the file pass through here, so figures out of range are brought back
// to the limits.
void DataUser::setAmounts(std::int64_t energy, std::int64_t diamond, std::int64_t coins) {
  user_data.energy = validEnergy(energy);
  user_data.diamond = validBalance(diamond);
  user_data.coins = validBalance(coins);
}

void DataUser::readData() {
  setAmounts(store_.getInteger(GAME_KEY.ENERGY_NUM, 0), store_.getInteger(GAME_KEY.DIAMOND_NUM, 0),
             store_.getInteger(GAME_KEY.COINS_NUM, 0));
}

void DataUser::saveData() {
  store_.setInteger(GAME_KEY.ENERGY_NUM, user_data.energy);
  store_.setInteger(GAME_KEY.DIAMOND_NUM, user_data.diamond);
  store_.setInteger(GAME_KEY.COINS_NUM, user_data.coins);
  store_.flush();
}

// The write must come first: reading first would replace a change just made in memory with the old
// mirror.
void DataUser::flushData() {
  saveData();
  readData();
}

void DataUser::flushJson() {
  writePlayerData2File();
  readData();
}

// Mirrors go first, so that the file receives the amounts after they have passed the limits, and a
// failed file write does not cost them.
void DataUser::saveAll() {
  flushData();
  writePlayerData2File();
}

// Amounts

void DataUser::increaseEnergy(double amount) {
  // Here the sum is truncated, not the amount: 5 with -0.5 gives 4.5 and so 4, while 5 with -7.5
  // gives -2.5 and so -2.
  user_data.energy = validEnergy(wholeAmount(static_cast<double>(user_data.energy) + amount));
  flushData();
}

void DataUser::increaseDiamond(double amount) {
  user_data.diamond = balanceAfter(user_data.diamond, amount);
  flushData();
}

void DataUser::increaseCoins(double amount) {
  user_data.coins = balanceAfter(user_data.coins, amount);
  flushData();
}

void DataUser::increaseBoomNum(int count) {
  user_data.boomNum += count;
  if (count > 0) flushJson();
}

void DataUser::increaseProtectNum(int count) {
  user_data.protectNum += count;
  if (count > 0) flushJson();
}

// Days and tasks

void DataUser::setDaily(const Date& date) {
  user_data.daily = date;
  flushJson();
}

void DataUser::setEnergyUpdate(const engine::DateTime& time) {
  user_data.energyUpdate = time;
  flushJson();
}

void DataUser::setTask(const TaskPatch& patch) {
  // Only the members present in the patch change, and they all share one write of the file.
  TaskProgress& task = user_data.task;
  patchField(task.task1, patch.task1);
  patchField(task.task2, patch.task2);
  patchField(task.task3, patch.task3);
  patchField(task.task41, patch.task41);
  patchField(task.task42, patch.task42);
  patchField(task.task43, patch.task43);
  patchField(task.task44, patch.task44);
  patchField(task.task45, patch.task45);
  patchField(task.task51.num, patch.task51_n);
  patchField(task.task52.num, patch.task52_n);
  patchField(task.task53.num, patch.task53_n);
  patchField(task.task51.isFinish1, patch.task51_i1);
  patchField(task.task52.isFinish1, patch.task52_i1);
  patchField(task.task53.isFinish1, patch.task53_i1);
  patchField(task.task51.isFinish3, patch.task51_i3);
  patchField(task.task52.isFinish3, patch.task52_i3);
  patchField(task.task53.isFinish3, patch.task53_i3);
  flushJson();
}

// Levels

const LevelRecord* DataUser::findLevel(int level) const {
  // Level ids count from 1 and the records from 0, so level 1 is at index 0.
  return level >= 1 && level <= std::ssize(user_data.levels) ? &user_data.levels[level - 1] : nullptr;
}

// Makes the record, and any before it, where it is missing.
LevelRecord& DataUser::levelRecord(int level) {
  // With 3 records, asking for level 6 adds empty ones for 4, 5 and 6. Growing a deque at its end
  // keeps references to its elements valid. A level below 1 adds nothing and makes at() throw.
  if (level > std::ssize(user_data.levels)) user_data.levels.resize(level);
  return user_data.levels.at(level - 1);
}

void DataUser::setIsFirstPass(bool value) {
  user_data.isFirstPass = value;
  flushJson();
}

void DataUser::insertLevel(int level, const LevelRecord& record) {
  levelRecord(level) = record;
  flushJson();
}

void DataUser::passLevel(int level, int star) {
  LevelRecord& record = levelRecord(level);
  ++record.total;
  // A worse result still counts in total, but leaves the best result alone and waits for a later
  // write. An equal one goes on and is saved.
  if (record.star > star) return;
  // Zero stars mark a level not yet cleared, so this test has to come before the new result is
  // stored. The flag is only raised here; setIsFirstPass lowers it.
  if (record.star == 0) user_data.isFirstPass = true;
  record.star = star;
  flushJson();
}

void DataUser::increaseLevelTime(int level) {
  // Unlike passLevel, this makes no record: a level without one is not counted.
  if (findLevel(level)) ++levelRecord(level).time;
  flushJson();
}

void DataUser::freshLevelTime() {
  for (LevelRecord& record : user_data.levels) record.time = 0;
  flushJson();
}

void DataUser::setLevelsState(int level, bool bonusPaid) { levelRecord(level).state = bonusPaid; }

// The equipped pieces

EquipSlotData DataUser::getSlotData(Slot slot) const {
  const EquipRecord& piece = user_data.prop[slot];
  const EquipSetting setting = settingOf(piece);
  // Both attack figures are worked out from the catalogue row and a level; the attack stored in
  // the piece is not used.
  return {.uuid = piece.uuid,
          .id = piece.id,
          .level = piece.level,
          .experience = piece.experience,
          .attack = equipAttack(setting, piece.level),
          .maxAttack = equipAttack(setting, setting.maxLevel),
          .minLevel = setting.minLevel,
          .maxLevel = setting.maxLevel,
          .quality = setting.quality,
          .type = setting.type,
          .name = setting.name,
          .describe = setting.describe,
          .skill = dataPlayer::getSkill(setting.skillId)};
}

double DataUser::getCombatPower() const {
  return combatPower(getBodyData().attack, getWeaponsData().attack, getWingmanData().attack,
                     getArmorData().attack);
}

int DataUser::getMaxLevel() const {
  int highest = 1;
  for (const Slot slot : kSlots) highest = std::max(highest, user_data.prop[slot].level);
  for (const auto& [uuid, piece] : user_data.depot.equipment) highest = std::max(highest, piece.level);
  return highest;
}

// The depot

int DataUser::getPropCount() const {
  return static_cast<int>(user_data.depot.equipment.size() + user_data.depot.resource.size());
}

void DataUser::increaseDepotMaxCapacity() { user_data.depotCapacity += kDepotExpansion; }

// A seeded generator repeats itself from one run to the next, so its ids may be in the profile already.
std::string DataUser::newUuid() {
  // Looks through the three depot maps and the equipped slots. A repeated uuid within a map would
  // make the operator[] of the adding methods overwrite an existing record.
  const auto isTaken = [this](const std::string& uuid) {
    const Depot& depot = user_data.depot;
    return depot.equipment.contains(uuid) || depot.resource.contains(uuid) || depot.material.contains(uuid) ||
           std::ranges::any_of(kSlots, [&](Slot slot) { return user_data.prop[slot].uuid == uuid; });
  };
  std::string uuid = ids_.next();
  while (isTaken(uuid)) uuid = ids_.next();
  return uuid;
}

EquipRecord& DataUser::gift_addEquipment(int equipmentId) {
  // An id without a row throws here, before the depot has changed.
  const EquipSetting setting = dataProp::getPlayerEquip(equipmentId).value();
  const std::string uuid = newUuid();
  return user_data.depot.equipment[uuid] = {
             .uuid = uuid, .id = equipmentId, .level = setting.minLevel, .attack = setting.initAttack};
}

DepotItem& DataUser::addItem(ByUuid<DepotItem>& items, ItemId id) {
  const std::string uuid = newUuid();
  return items[uuid] = {uuid, id};
}

DepotItem& DataUser::gift_addResource(ItemId id) { return addItem(user_data.depot.resource, id); }
DepotItem& DataUser::gift_addMaterial(ItemId id) { return addItem(user_data.depot.material, id); }

EquipRecord& DataUser::addEquipment(int equipmentId) {
  EquipRecord& piece = gift_addEquipment(equipmentId);
  // The reference outlives this call, since flushJson reloads the three amounts and leaves the
  // depot's records in place.
  flushJson();
  return piece;
}

DepotItem& DataUser::addResource(ItemId id) {
  DepotItem& item = gift_addResource(id);
  flushJson();
  return item;
}

DepotItem& DataUser::addMaterial(ItemId id) {
  DepotItem& item = gift_addMaterial(id);
  flushJson();
  return item;
}

void DataUser::sellEquipment(std::string_view uuid) { eraseRecord(user_data.depot.equipment, uuid); }
void DataUser::sellResource(std::string_view uuid) { eraseRecord(user_data.depot.resource, uuid); }
void DataUser::sellMaterial(std::string_view uuid) { eraseRecord(user_data.depot.material, uuid); }

std::vector<EquipRecord*> DataUser::getDepotEquiment() { return sorted(user_data.depot.equipment); }
std::vector<DepotItem*> DataUser::getDepotResource() { return sorted(user_data.depot.resource); }
std::vector<DepotItem*> DataUser::getDepotMaterial() { return sorted(user_data.depot.material); }

std::vector<EquipRecord*> DataUser::getAll(Slot slot, bool withEquipped) {
  std::vector<EquipRecord*> pieces = getDepotEquiment();
  // Removing entries keeps the rest in order, so the list needs no second sort.
  std::erase_if(pieces, [slot](const EquipRecord* piece) { return settingOf(*piece).kind != kindOf(slot); });
  // The equipped piece leads whatever its rank. Its pointer leads to the slot itself, and so shows
  // whichever piece the slot holds later.
  if (withEquipped) pieces.insert(pieces.begin(), &user_data.prop[slot]);
  return pieces;
}

}  // namespace zenith
