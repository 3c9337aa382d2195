/*
 * Tests how files and settings come through replacement, failure and unusable content. FolderFiles
 * works on a real temporary folder and reports trouble to a log that the tests read. JsonStore
 * works on files in memory, which can be made read-only and count their writes.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "app/tables/ProfileFixture.h"
#include "platform/common/FolderFiles.h"
#include "platform/headless/MemoryFiles.h"

namespace platform {
namespace {

using testing::HasSubstr;

struct FolderFilesTest : testing::Test {
  zenith::test::TemporaryFolder home;
  zenith::test::TextLog log;
  // This folder does not exist yet, so the first write depends on its being created.
  FolderFiles files{home.path + "/new/folder", log};
};

TEST_F(FolderFilesTest, ReplacesFilesButNeverRenamesOverOne) {
  EXPECT_EQ(files.read("a"), std::nullopt);
  // The zero byte would cut the content short wherever it is treated as a C string.
  const std::string large = std::string(50000, 'x') + '\0' + "end";
  ASSERT_TRUE(files.write("a", "old"));
  ASSERT_TRUE(files.write("a", large));
  ASSERT_TRUE(files.rename("a", "b"));
  EXPECT_FALSE(files.exists("a"));
  EXPECT_EQ(log.text, "");

  ASSERT_TRUE(files.write("a", ""));
  EXPECT_FALSE(files.rename("a", "b"));
  EXPECT_EQ(files.read("a"), "");
  EXPECT_EQ(files.read("b"), large);
  EXPECT_THAT(log.text, HasSubstr("Cannot rename"));
}

TEST_F(FolderFilesTest, AWriteThatRunsOutOfRoomIsLoggedAndLeavesTheOldFile) {
  ASSERT_TRUE(files.write("a", "old"));

  rlimit usual{};
  ::getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered, because an ordinary process cannot raise its hard limit again.
  const rlimit tight{.rlim_cur = 10, .rlim_max = usual.rlim_max};
  // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write fail instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &tight);
  // Nothing is checked until the limit is lifted, as it applies to every file that the process
  // writes.
  const bool written = files.write("a", std::string(100, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(files.read("a"), "old");
  EXPECT_FALSE(files.exists("a.tmp"));
  EXPECT_THAT(log.text, HasSubstr("Cannot write"));
}

TEST(JsonStore, WritesOnlyChangesAndRetriesAfterAFailure) {
  MemoryFiles files;
  JsonStore store(files);
  store.setBool("on", true);
  // This is 2^53 + 1, which a double cannot hold, so it comes back only if integers stay integers.
  store.setInteger("large", 9'007'199'254'740'993);
  files.readOnly = true;
  store.flush();
  files.readOnly = false;
  store.flush();
  // Setting the same value again is no change, so the third flush writes nothing.
  store.setBool("on", true);
  store.flush();
  EXPECT_EQ(files.writeCounts["settings.json"], 1);

  const JsonStore next(files);
  EXPECT_TRUE(next.getBool("on", false));
  EXPECT_EQ(next.getInteger("large", 0), 9'007'199'254'740'993);
}

TEST(JsonStore, FallsBackWhereTheFileHoldsSomethingElse) {
  // Nothing at all, an object cut short, an array, a text, a truth value and a number too large
  // for an integer all give the fallback.
  for (const char* text : {"", "{\"n\": 1", "[1]", R"({"n": "1"})", R"({"n": true})", R"({"n": 1e99})"}) {
    MemoryFiles files;
    files.write("settings.json", text);
    EXPECT_EQ(JsonStore(files).getInteger("n", 7), 7) << text;
  }
}

}  // namespace
}  // namespace platform
