// The few services that the profile and the storage need, without a whole game around them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/tables/ProfileJson.h"
#include "app/tables/dataUser.h"
#include "platform/common/JsonStore.h"

namespace zenith::test {

struct TextLog : engine::Log {
  void write(std::string_view line) override { text.append(line) += '\n'; }
  void resourceFault(std::string_view line) override { ADD_FAILURE() << line; }

  std::string text;
};

// Starts over in each run, as a seeded generator does.
struct CountingIds : engine::UniqueIds {
  std::string next() override { return "id" + std::to_string(++count); }

  int count = 0;
};

// One run of the game over the given files. It saves nothing when it ends.
struct ProfileRun {
  explicit ProfileRun(engine::Files& files) : store(files), user(files, store, ids, log) {}

  TextLog log;
  CountingIds ids;
  platform::JsonStore store;
  DataUser user;
};

struct TemporaryFolder {
  TemporaryFolder() { EXPECT_NE(::mkdtemp(path.data()), nullptr); }
  ~TemporaryFolder() { std::filesystem::remove_all(path); }

  std::string path = testing::TempDir() + "zenithwing-XXXXXX";
};

}  // namespace zenith::test
