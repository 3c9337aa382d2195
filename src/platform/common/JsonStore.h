// The key-value store, kept as one flat JSON object in "settings.json".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/base/Platform.h"

namespace platform {

class JsonStore : public engine::KeyValueStore {
 public:
  static constexpr std::string_view kFileName = "settings.json";

  // A missing or unreadable file gives an empty store; entries of other types are left out.
  explicit JsonStore(engine::Files& files);

  bool has(std::string_view key) const override;
  bool getBool(std::string_view key, bool fallback) const override;
  std::int64_t getInteger(std::string_view key, std::int64_t fallback) const override;
  void setBool(std::string_view key, bool value) override;
  void setInteger(std::string_view key, std::int64_t value) override;
  // Writes only when something has changed. After a failed write the next flush tries again.
  void flush() override;

 private:
  using Value = std::variant<bool, std::int64_t>;

  template <typename T>
  T get(std::string_view key, T fallback) const;
  void set(std::string_view key, Value value);

  engine::Files& files_;
  std::map<std::string, Value, std::less<>> entries_;
  bool changed_ = false;
};

}  // namespace platform
