// The `drive` program, run as its users run it.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/tables/ProfileJson.h"
#include "drive/Commands.h"

namespace zenith {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr std::string_view kToHome = "wait 2\ntap start_prompt\nwait 2\n";

class DriveTest : public testing::Test {
 protected:
  struct Result {
    int status = 0;
    std::string output;
    std::string errors;
  };

  DriveTest() { fs::create_directories(folder); }
  ~DriveTest() override { fs::remove_all(folder); }

  // Runs the program through a shell from inside the test's folder, so a relative home such as "h"
  // lands there and is deleted with it. The three standard streams go through files in the same
  // folder.
  Result drive(std::string_view arguments, std::string_view input) const {
    // The unnamed stream closes at the end of this statement, so the input is fully written before
    // the shell opens it.
    std::ofstream(folder / "input") << input;
    // The arguments are left unquoted so that the shell splits them into words.
    const std::string command =
        fmt::format("cd '{}' && '{}' {} <input >output 2>errors", folder.string(), DRIVE_PROGRAM, arguments);
    const int status = std::system(command.c_str());
    // The status from the shell packs more than the exit code: on Linux an exit with 1 arrives as
    // 256, and the macro turns it back into 1.
    return {WEXITSTATUS(status), read("output"), read("errors")};
  }

  // A file that cannot be opened reads as an empty string.
  std::string read(std::string_view file) const {
    std::ifstream stream(folder / file);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  // The process id keeps test processes that run at the same time out of each other's folders.
  // Being a member with an initialiser, the path is ready before the constructor's body creates
  // it.
  const fs::path folder = fs::path(testing::TempDir()) / fmt::format("zenith-drive-{}", getpid());
};

TEST_F(DriveTest, WhatItCannotDoIsAMessageAndAFailure) {
  struct Case {
    std::string_view arguments;
    std::string_view input;
    std::string_view message;
  };
  for (const auto& [arguments, input, message] : std::initializer_list<Case>{
           {"", "", "usage: drive --home DIR"},
           {"--home h --seed", "", "usage"},
           {"--home h --speed 2", "", "usage"},
           {"--home h --seed x", "", "\"x\" is not a number"},
           {"--home h --now noon", "", "\"noon\" is not a time"},
           {"--home h", "# A comment.\n\ndance\nlist\n", "line 3 (dance): unknown command"},
           {"--home h", "drag 1 2\n", "line 1 (drag 1 2): unknown command"},
           {"--home h", "wait long\n", "\"long\" is not a number"},
           {"--home h", "tap btn_start\n", "\"btn_start\" is not on screen"},
           {"--home h", "fight\n", "no battle is running"}}) {
    const Result result = drive(arguments, input);
    EXPECT_EQ(result.status, 1) << message;
    EXPECT_THAT(result.errors, HasSubstr(message));
    EXPECT_EQ(result.output, "") << message;
  }
}

TEST_F(DriveTest, AMissingResourceStopsItAtTheLineThatNeedsIt) {
  const fs::path resources = folder / "res";
  fs::copy(platform::HeadlessPlatform().options.resourceFolder, resources, fs::copy_options::recursive);
  fs::remove(resources / "cui/newui/zhuye1/zhuye.layout.json");
  std::istringstream lines{std::string(kToHome)};
  // Called directly rather than through the program, so the exact text of the exception can be
  // matched.
  EXPECT_THAT([&] { runCommands({.resourceFolder = resources}, lines); },
              testing::ThrowsMessage<std::runtime_error>(
                  "line 3 (wait 2): res/cui/newui/zhuye1/zhuye.layout.json: the file is missing"));
}

TEST_F(DriveTest, ItFollowsItsOptionsAndSavesNothingAtTheEnd) {
  const Result result =
      drive("--home h --height 1138 --now 2031-03-04T05:06:07", fmt::format("{}list\n", kToHome));
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_THAT(result.output, HasSubstr("zhuye\t320\t569\t\n"));
  EXPECT_THAT(result.output, testing::ContainsRegex("label_vits\t[0-9]+\t[0-9]+\t100/100\n"));

  const UserData saved = decodeProfile(read("h/data5.dat"));
  EXPECT_EQ(saved.daily, (Date{2031, 3, 4}));
  // An orderly end would have let the top bar stamp the time.
  EXPECT_EQ(saved.energyUpdate, engine::DateTime{});
}

TEST_F(DriveTest, TheMonkeyRepeatsItselfForOneSeedOnly) {
  constexpr std::string_view kPlay = "monkey 10\nlist\nmonkey 10\nlist\nmonkey 10\nlist\n";
  // Every run gets a home of its own, so no saved game carries over from one to the next. Listing
  // the screen after each burst shows where two runs part, not just where they end.
  const Result first = drive("--home a --seed 7", kPlay);
  EXPECT_EQ(first.status, 0) << first.errors;
  EXPECT_EQ(drive("--home b --seed 7", kPlay).output, first.output);
  EXPECT_NE(drive("--home c --seed 8", kPlay).output, first.output);
}

}  // namespace
}  // namespace zenith
