// A writable folder that lives in memory, for tests.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Platform.h"

namespace platform {

// Keeps each file as a name and its content in a map, and counts the successful writes to each
// name so that a test can check how often something was saved. Reading a missing name gives
// nullopt.
class MemoryFiles : public engine::Files {
 public:
  bool exists(std::string_view name) const override { return contents.contains(name); }

  std::optional<std::string> read(std::string_view name) const override {
    const auto file = contents.find(name);
    if (file == contents.end()) return std::nullopt;
    return file->second;
  }

  bool write(std::string_view name, std::string_view content) override {
    if (readOnly) return false;
    contents[std::string(name)] = content;
    ++writeCounts[std::string(name)];
    return true;
  }

  bool rename(std::string_view from, std::string_view to) override {
    // A rename never overwrites: a taken target name makes it fail.
    if (readOnly || !exists(from) || exists(to)) return false;
    // Moves the entry without copying its content; its write count stays under the old name.
    auto file = contents.extract(std::string(from));
    file.key() = to;
    contents.insert(std::move(file));
    return true;
  }

  std::map<std::string, std::string, std::less<>> contents;
  std::map<std::string, int, std::less<>> writeCounts;
  bool readOnly = false;  // Makes every change fail.
};

}  // namespace platform
