/*
 * Turns a player's profile into JSON text and back. `encodeProfile` gathers the `toJson` overloads
 * into one document. `decodeProfile` wraps the parsed document in a `Field` and passes its members
 * down through the `read...` functions, which check type, range and place before a value is used.
 * A failed check throws `DamagedProfile` with the path of the value, so the caller gets a whole
 * profile or none. The two directions are tied only by the key names, which must be kept in step.
 */
#include "app/tables/ProfileJson.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/tables/dataLevel.h"
#include "app/tables/dataProp.h"
#include "app/tables/datas/TaskConf.h"

namespace zenith {
namespace {

using nlohmann::json;

// Writing

json toJson(const EquipRecord& piece) {
  // A brace list of pairs that each begin with a text becomes a JSON object, here and below.
  // `readPiece` expects the tag as its enum number.
  return {{"uuid", piece.uuid},   {"id", piece.id},         {"experience", piece.experience},
          {"level", piece.level}, {"attack", piece.attack}, {"tag", piece.tag}};
}

json toJson(const DepotItem& item) { return {{"uuid", item.uuid}, {"id", item.id}}; }

template <typename Record>
json toJson(const ByUuid<Record>& records) {
  // Starting from an object matters for an empty map: it is written as {}, where a plain `json`
  // would give null and be refused on reading.
  json object = json::object();
  for (const auto& [uuid, record] : records) object[uuid] = toJson(record);
  return object;
}

json toJson(const std::deque<LevelRecord>& levels) {
  json array = json::array();
  for (const LevelRecord& level : levels) {
    json record = {{"star", level.star}, {"time", level.time}};
    // Left out at 0, as `state` is when false; `readLevels` puts those values back for a missing
    // key.
    if (level.total != 0) record["total"] = level.total;
    if (level.state) record["state"] = true;
    array.push_back(std::move(record));
  }
  return array;
}

json toJson(const Date& date) { return {{"year", date.year}, {"month", date.month}, {"day", date.day}}; }

json toJson(const engine::DateTime& time) {
  return {{"year", time.year}, {"month", time.month}, {"day", time.day},
          {"hour", time.hour}, {"min", time.min},     {"sec", time.sec}};
}

json toJson(const DailyStageTask& task) {
  return {{"num", task.num}, {"isFinish1", task.isFinish1}, {"isFinish3", task.isFinish3}};
}

json toJson(const TaskProgress& task) {
  return {{"task1", task.task1},           {"task2", task.task2},          {"task3", task.task3},
          {"task41", task.task41},         {"task42", task.task42},        {"task43", task.task43},
          {"task44", task.task44},         {"task45", task.task45},        {"task51", toJson(task.task51)},
          {"task52", toJson(task.task52)}, {"task53", toJson(task.task53)}};
}

json toJson(const EquippedPieces& pieces) {
  return {{"body", toJson(pieces.body)},
          {"armor", toJson(pieces.armor)},
          {"wingman", toJson(pieces.wingman)},
          {"weapon", toJson(pieces.weapon)}};
}

json toJson(const Depot& depot) {
  return {{"equipment", toJson(depot.equipment)},
          {"resource", toJson(depot.resource)},
          {"material", toJson(depot.material)}};
}

// Reading

constexpr int kMaxCount = 2'000'000'000;  // Leaves an int room to count on.

// A value in the file, which knows its path for the message of a failed check.
class Field {
 public:
  Field(const json& value, std::string path) : value_(value), path_(std::move(path)) {}

  void require(bool condition, std::string_view complaint) const {
    if (!condition) throw DamagedProfile(fmt::format("{} {}", path_, complaint));
  }

  bool has(std::string_view name) const { return object().contains(name); }

  // Throws for a missing member, so an optional one has to be asked for with `has` first. Each
  // step adds to the path, as in `profile.task.task1`.
  Field operator[](std::string_view name) const {
    std::string path = fmt::format("{}.{}", path_, name);
    const auto member = object().find(name);
    if (member == value_.end()) throw DamagedProfile(path + " is missing");
    return {*member, std::move(path)};
  }

  // `index` must be below the array's size: past it, `at` throws the library's own exception, not
  // `DamagedProfile`.
  Field element(std::size_t index) const { return {array().at(index), fmt::format("{}[{}]", path_, index)}; }

  const json& object() const { return typed(value_.is_object(), "is not an object"); }
  const json& array() const { return typed(value_.is_array(), "is not an array"); }
  bool flag() const { return typed(value_.is_boolean(), "is not a boolean").get<bool>(); }
  std::string text() const { return typed(value_.is_string(), "is not a text").get<std::string>(); }
  double real() const { return typed(value_.is_number(), "is not a number").get<double>(); }

  // A whole number may be spelt 3 or 3.0.
  std::int64_t amount() const {
    // 3.0 passes and 3.5 does not. The range is tested before the conversion, since 1e300 is whole
    // too but fits no 64-bit integer. The result is taken from the stored value, not from the
    // double, which can round integers beyond 2^53.
    const double value = real();
    require(value == std::trunc(value), "is not a whole number");
    require(std::abs(value) <= static_cast<double>(kMaxAmount), "is out of range");
    return value_.get<std::int64_t>();
  }

  int between(int low, int high) const {
    // Both ends are allowed. The test is made in 64 bits, before the cast could cut a large value
    // down to one in range.
    const std::int64_t value = amount();
    require(value >= low && value <= high, "is out of range");
    return static_cast<int>(value);
  }

  int count() const { return between(0, kMaxCount); }

 private:
  const json& typed(bool isRightType, std::string_view complaint) const {
    // Checked before the callers' `get`, which would otherwise throw the library's own type error.
    require(isRightType, complaint);
    return value_;
  }

  // Not a copy: the parsed document must outlive the fields made from it. `decodeProfile` holds it
  // until it returns.
  const json& value_;
  std::string path_;
};

EquipRecord readPiece(const Field& field, EquipTag tag) {
  // The id's range is checked first because `value` needs the row to exist. The row then gives the
  // limits for the level.
  const int id = field["id"].between(1, kEquipmentCount);
  const EquipSetting setting = dataProp::getPlayerEquip(id).value();
  // A depot piece that is tagged as equipped is refused, and the other way round.
  field.require(field["tag"].amount() == static_cast<int>(tag), "has the wrong tag for its place");
  return {.uuid = field["uuid"].text(),
          .id = id,
          .experience = field["experience"].count(),
          .level = field["level"].between(setting.minLevel, setting.maxLevel),
          .attack = field["attack"].real(),
          .tag = tag};
}

EquippedPieces readEquipped(const Field& field) {
  const auto read = [&field](std::string_view name, EquipKind kind) {
    const Field slot = field[name];
    EquipRecord piece = readPiece(slot, EquipTag::Equipped);
    slot.require(dataProp::getPlayerEquip(piece.id).value().kind == kind, "does not fit its slot");
    return piece;
  };
  // The four go in by position and have one type, so a swapped pair would still compile. They are
  // read from left to right, so the first bad slot is the one reported.
  return {read("body", EquipKind::Body), read("armor", EquipKind::Armor), read("wingman", EquipKind::Wingman),
          read("weapon", EquipKind::Weapon)};
}

DepotItem readItem(const Field& field, bool (*belongs)(ItemId)) {
  const ItemId id = field["id"].count();
  field.require(belongs(id), "is not an item of this list");
  return {field["uuid"].text(), id};
}

template <typename Read>
auto readByUuid(const Field& field, Read read) {
  // `decltype` only takes the record type from `read`; nothing is read here.
  ByUuid<decltype(read(field))> records;
  for (const auto& member : field.object().items()) {
    const Field entry = field[member.key()];
    auto record = read(entry);
    // The uuid is stored twice, as the key and in the record, and both must agree.
    entry.require(record.uuid == member.key(), "is not stored under its uuid");
    records.emplace(member.key(), std::move(record));
  }
  return records;
}

Depot readDepot(const Field& field) {
  // `resource` and `material` have the same type, so only the order of these lines keeps them
  // apart.
  return {
      readByUuid(field["equipment"], [](const Field& entry) { return readPiece(entry, EquipTag::InDepot); }),
      readByUuid(field["resource"], [](const Field& entry) { return readItem(entry, isResource); }),
      readByUuid(field["material"], [](const Field& entry) { return readItem(entry, isMaterial); })};
}

std::deque<LevelRecord> readLevels(const Field& field) {
  field.require(std::ssize(field.array()) <= dataLevel::getLevelCnt(),
                "has more records than there are levels");
  std::deque<LevelRecord> levels;
  for (std::size_t index = 0; index < field.array().size(); ++index) {
    const Field level = field.element(index);
    levels.push_back({.star = level["star"].between(0, 3),
                      .time = level["time"].count(),
                      .total = level.has("total") ? level["total"].count() : 0,
                      .state = level.has("state") && level["state"].flag()});
  }
  return levels;
}

// A date that was never set is all zeros.
Date readDate(const Field& field) {
  return {field["year"].between(0, 9999), field["month"].between(0, 12), field["day"].between(0, 31)};
}

engine::DateTime readDateTime(const Field& field) {
  const auto [year, month, day] = readDate(field);
  return {year,
          month,
          day,
          field["hour"].between(0, 23),
          field["min"].between(0, 59),
          field["sec"].between(0, 60)};
}

// A row of a stage chain, or one past its end when it is finished.
int readChainPosition(const Field& field, std::span<const TaskSetting> chain) {
  // For rows 1 to 10 it takes 1 to 11. The chain must not be empty.
  return field.between(chain.front().id, chain.back().id + 1);
}

DailyStageTask readStageTask(const Field& field) {
  return {field["num"].count(), field["isFinish1"].flag(), field["isFinish3"].flag()};
}

// `task3` has to be an existing row, without the extra step past the end that `task1` and `task2`
// may take.
TaskProgress readTasks(const Field& field) {
  return {.task1 = readChainPosition(field["task1"], datas::Task1Conf()),
          .task2 = readChainPosition(field["task2"], datas::Task2Conf()),
          .task3 = field["task3"].between(datas::Task3Conf().front().id, datas::Task3Conf().back().id),
          .task41 = field["task41"].count(),
          .task42 = field["task42"].count(),
          .task43 = field["task43"].count(),
          .task44 = field["task44"].count(),
          .task45 = field["task45"].count(),
          .task51 = readStageTask(field["task51"]),
          .task52 = readStageTask(field["task52"]),
          .task53 = readStageTask(field["task53"])};
}

}  // namespace

std::string encodeProfile(const UserData& profile) {
  // A new key also needs a line in `decodeProfile`. Read with a plain `[]` it is compulsory, and
  // older texts without it are refused; `has` makes it optional, as for a level's `total`.
  const json document = {{"energy", profile.energy},
                         {"diamond", profile.diamond},
                         {"coins", profile.coins},
                         {"depotCapacity", profile.depotCapacity},
                         {"isFirstPass", profile.isFirstPass},
                         {"levels", toJson(profile.levels)},
                         {"daily", toJson(profile.daily)},
                         {"energyUpdate", toJson(profile.energyUpdate)},
                         {"task", toJson(profile.task)},
                         {"boomNum", profile.boomNum},
                         {"protectNum", profile.protectNum},
                         {"prop", toJson(profile.prop)},
                         {"depot", toJson(profile.depot)}};
  return document.dump();
}

UserData decodeProfile(std::string_view text) {
  // With exceptions switched off, a syntax error gives a discarded value, which the check below
  // turns into `DamagedProfile`.
  const json document = json::parse(text, nullptr, false);
  const Field root(document, "profile");
  root.require(!document.is_discarded(), "is not JSON");

  UserData profile;
  profile.energy = root["energy"].amount();
  profile.diamond = root["diamond"].amount();
  profile.coins = root["coins"].amount();
  profile.depotCapacity = root["depotCapacity"].amount();
  profile.isFirstPass = root["isFirstPass"].flag();
  profile.levels = readLevels(root["levels"]);
  profile.daily = readDate(root["daily"]);
  profile.energyUpdate = readDateTime(root["energyUpdate"]);
  profile.task = readTasks(root["task"]);
  // These two may be below zero, unlike the values read with `count`.
  profile.boomNum = root["boomNum"].between(-kMaxCount, kMaxCount);
  profile.protectNum = root["protectNum"].between(-kMaxCount, kMaxCount);
  profile.prop = readEquipped(root["prop"]);
  profile.depot = readDepot(root["depot"]);
  return profile;
}

}  // namespace zenith
