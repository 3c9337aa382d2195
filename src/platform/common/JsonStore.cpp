/*
 * Holds settings in memory and writes them out as one document on flush. The constructor loads the
 * booleans and integers it finds; the typed getters and setters share get and set, and set marks
 * the store as changed when a value really differs.
 */
#include "platform/common/JsonStore.h"

#include <nlohmann/json.hpp>

namespace platform {

JsonStore::JsonStore(engine::Files& files) : files_(files) {
  // With exceptions off, malformed text gives a discarded value, which is no object, so the store
  // stays empty.
  const auto document = nlohmann::json::parse(files.read(kFileName).value_or(""), nullptr, false);
  if (!document.is_object()) return;
  for (const auto& [key, value] : document.items()) {
    if (value.is_boolean()) entries_[key] = value.get<bool>();
    if (value.is_number_integer()) entries_[key] = value.get<std::int64_t>();
  }
}

template <typename T>
T JsonStore::get(std::string_view key, T fallback) const {
  const auto entry = entries_.find(key);
  // A value of the other type counts as absent: getBool on a stored 1 returns the fallback.
  const T* value = entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

void JsonStore::set(std::string_view key, Value value) {
  const auto [entry, added] = entries_.try_emplace(std::string(key), value);
  if (added || entry->second != value) changed_ = true;
  entry->second = value;
}

bool JsonStore::has(std::string_view key) const { return entries_.contains(key); }

bool JsonStore::getBool(std::string_view key, bool fallback) const { return get(key, fallback); }

std::int64_t JsonStore::getInteger(std::string_view key, std::int64_t fallback) const {
  return get(key, fallback);
}

void JsonStore::setBool(std::string_view key, bool value) { set(key, value); }

void JsonStore::setInteger(std::string_view key, std::int64_t value) { set(key, value); }

void JsonStore::flush() {
  if (!changed_) return;
  // The document is built from the entries alone, so whatever loading left out is gone from the
  // file after the next write.
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : entries_) {
    document[key] = std::visit([](auto plain) { return nlohmann::json(plain); }, value);
  }
  changed_ = !files_.write(kFileName, document.dump(2) + '\n');
}

}  // namespace platform
