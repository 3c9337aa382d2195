// Start-up on whatever the last run left behind.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "app/tables/ProfileFixture.h"
#include "app/tables/dataLevel.h"
#include "engine/base/Random.h"
#include "platform/common/FolderFiles.h"
#include "platform/headless/MemoryFiles.h"

namespace zenith::test {
namespace {

using nlohmann::json;
using platform::MemoryFiles;
using testing::HasSubstr;

// The files of a player who has something of everything.
MemoryFiles playedFiles() {
  MemoryFiles files;
  ProfileRun run(files);
  // Brings the starting 5000 coins to the 7000 that later tests expect from this profile. Each
  // call has to save for itself, because a run writes nothing when it ends.
  run.user.increaseCoins(2000);
  run.user.setLevelsState(1, true);
  run.user.passLevel(1, 3);
  run.user.insertLevel(2, {});
  run.user.addMaterial(4);
  run.user.addEquipment(5);
  return files;
}

TEST(ProfileStart, TheFirstRunWritesTheStartingProfile) {
  MemoryFiles files;
  const ProfileRun run(files);
  // Both sides are parsed, so spacing and key order do not matter. The uuids do depend on order:
  // CountingIds numbers them as they are made, from body to the first resource.
  EXPECT_EQ(json::parse(files.contents.at("data5.dat")), json::parse(R"({
    "energy": 100, "diamond": 100, "coins": 5000, "depotCapacity": 1000000000, "isFirstPass": false,
    "levels": [], "boomNum": 3, "protectNum": 3, "daily": {"year": 0, "month": 0, "day": 0},
    "energyUpdate": {"year": 0, "month": 0, "day": 0, "hour": 0, "min": 0, "sec": 0},
    "task": {"task1": 1, "task2": 101, "task3": 201,
             "task41": 0, "task42": 0, "task43": 0, "task44": 0, "task45": 0,
             "task51": {"num": 0, "isFinish1": false, "isFinish3": false},
             "task52": {"num": 0, "isFinish1": false, "isFinish3": false},
             "task53": {"num": 0, "isFinish1": false, "isFinish3": false}},
    "prop": {"body": {"uuid": "id1", "id": 1, "level": 1, "experience": 0, "attack": 240, "tag": 1},
             "armor": {"uuid": "id2", "id": 28, "level": 1, "experience": 0, "attack": 1600, "tag": 1},
             "wingman": {"uuid": "id3", "id": 19, "level": 1, "experience": 0, "attack": 240, "tag": 1},
             "weapon": {"uuid": "id4", "id": 10, "level": 1, "experience": 0, "attack": 240, "tag": 1}},
    "depot": {"equipment": {}, "material": {}, "resource": {"id5": {"uuid": "id5", "id": 24}}}})"));
  // The store mirrors the three amounts, which lets later starts recover them when the profile is
  // damaged.
  EXPECT_EQ(json::parse(files.contents.at("settings.json")),
            json::parse(R"({"FirstIn": false, "EnergyNum": 100, "DiamondNum": 100, "CoinsNum": 5000})"));
  EXPECT_EQ(run.log.text, "");
}

TEST(ProfileStart, FirstInIsClearedOnlyOnceAProfileIsWritten) {
  MemoryFiles files;
  files.readOnly = true;
  ProfileRun run(files);
  // Clearing the flag without a saved profile would make the next start treat a player who has
  // nothing on disk as a returning one.
  EXPECT_TRUE(run.store.getBool("FirstIn", true));

  files.readOnly = false;
  run.user.flushJson();
  // Opens a second store over the same files, so the flag is read from what was written and not
  // from the memory of the run.
  EXPECT_FALSE(platform::JsonStore(files).getBool("FirstIn", true));
}

TEST(ProfileStart, TheMirrorsWinUnlessTheStoreWasLost) {
  // The profile holds 7000 coins throughout. With FirstIn false the store wins, and a missing
  // amount counts as 0. With FirstIn true, or a text cut off in the middle, the store counts as
  // lost and the profile's 7000 stay.
  const std::pair<const char*, int> cases[] = {
      {R"({"FirstIn": false, "CoinsNum": 9})", 9},
      {R"({"FirstIn": false})", 0},
      {R"({"FirstIn": true, "CoinsNum": 9})", 7000},
      {R"({"FirstIn": fal)", 7000},
  };
  for (const auto& [settings, coins] : cases) {
    SCOPED_TRACE(settings);
    MemoryFiles files = playedFiles();
    files.write("settings.json", settings);
    // The second start reads what the first one left, so the chosen amount must also survive a
    // restart.
    for (int start = 0; start < 2; ++start) {
      const ProfileRun run(files);
      EXPECT_EQ(run.user.getCoins(), coins);
      EXPECT_EQ(run.user.getLevels().size(), 2);
      EXPECT_FALSE(run.store.getBool("FirstIn", true));
    }
  }
}

TEST(ProfileStart, AProfileThatCannotBeRunIsSetAsideAndTheAmountsAreKept) {
  // Each case replaces one value, found by its JSON pointer, in a profile that is otherwise valid.
  // For the body, 40 is outside the ids, while 28 is a real piece, the starting armor, in the
  // wrong slot. The levels case builds an array of one record more than there are levels.
  const struct {
    const char* path;
    json value;
    const char* reason;
  } cases[] = {
      {"/task", json::object(), "task.task1 is missing"},
      {"/boomNum", "3", "boomNum is not a number"},
      {"/boomNum", 1.5, "boomNum is not a whole number"},
      {"/coins", 1e30, "coins is out of range"},
      {"/prop/body/id", 40, "body.id is out of range"},
      {"/prop/body/id", 28, "body does not fit its slot"},
      {"/prop/body/level", 21, "body.level is out of range"},
      {"/depot/resource/id5/id", 15, "id5 is not an item of this list"},
      {"/depot/resource/id5/uuid", "other", "id5 is not stored under its uuid"},
      {"/levels/0/star", 4, "levels[0].star is out of range"},
      {"/levels", json(dataLevel::getLevelCnt() + 1, {{"star", 1}, {"time", 0}}), "more records than"},
      {"/task/task1", 53, "task1 is out of range"},
      {"/task/task3", 211, "task3 is out of range"},
  };
  for (const auto& [path, value, reason] : cases) {
    SCOPED_TRACE(reason);
    MemoryFiles files = playedFiles();
    json profile = json::parse(files.contents.at("data5.dat"));
    profile[json::json_pointer(path)] = value;
    files.write("data5.dat", profile.dump());

    const ProfileRun run(files);
    EXPECT_THAT(run.log.text, HasSubstr(reason));
    // The file set aside must match the damaged text byte for byte, so nothing of the player's is
    // lost.
    EXPECT_EQ(files.read("data5.dat.damaged"), profile.dump());
    EXPECT_TRUE(run.user.getLevels().empty());
    // The amount comes from the store, so it holds even in the case where the profile's own coins
    // are out of range.
    EXPECT_EQ(run.user.getCoins(), 7000);
    EXPECT_EQ(decodeProfile(files.contents.at("data5.dat")), run.user.user_data);
  }
}

TEST(ProfileStart, AMissingProfileKeepsTheAmountsThatTheStoreHas) {
  MemoryFiles files;
  files.write("settings.json", R"({"FirstIn": false, "CoinsNum": 9})");
  const ProfileRun run(files);
  EXPECT_EQ(run.user.getCoins(), 9);
  // The store has no diamonds here, and the new profile keeps its starting 100. Beside a readable
  // profile, a missing amount counts as 0 instead.
  EXPECT_EQ(run.user.getDiamond(), 100);
  EXPECT_THAT(run.log.text, HasSubstr("data5.dat is missing"));
}

TEST(ProfileStart, NoDamagedFileIsEverOverwritten) {
  struct StubbornFiles : MemoryFiles {
    // Refuses to rename until canRename is set, so the damaged profile cannot be moved out of the
    // way.
    bool rename(std::string_view from, std::string_view to) override {
      return canRename && MemoryFiles::rename(from, to);
    }
    bool canRename = false;
  } files;
  files.write("data5.dat.damaged", "first");
  files.write("data5.dat", "second");

  ProfileRun run(files);
  // Changes the profile, which would normally save it. While the damaged file still holds the
  // name, the save must be held back.
  run.user.addEquipment(1);
  EXPECT_EQ(files.read("data5.dat"), "second");

  files.canRename = true;
  run.user.flushJson();
  // The first name is already taken by an older damaged file, so the new one gets a number instead
  // of replacing it.
  EXPECT_EQ(files.read("data5.dat.damaged"), "first");
  EXPECT_EQ(files.read("data5.dat.damaged.2"), "second");
  EXPECT_EQ(decodeProfile(files.contents.at("data5.dat")), run.user.user_data);
}

// Cuts the text short, changes one byte, or changes one value so that the text is still JSON.
std::string mutate(std::string text, engine::Random& random) {
  // Gives a random index into the list, which must not be empty, since the upper bound is its size
  // less one.
  const auto anyOf = [&random](const auto& list) {
    return random.between(0, static_cast<int>(list.size()) - 1);
  };
  const int at = anyOf(text);
  // Two of the four draws fall through to the replacement of a value, so about half of the files
  // get one.
  switch (random.between(0, 3)) {
    case 0: return text.substr(0, at);
    case 1: return text.replace(at, 1, 1, static_cast<char>(random.between(0, 255)));
    default: break;
  }
  // Takes the next colon from the chosen place on. Past the last colon, find gives npos, the
  // largest value, so the minimum falls back to the last one.
  const std::size_t colon = std::min(text.find(':', at), text.rfind(':'));
  const std::size_t end = text.find_first_of(",}", colon);
  // Mixes wrong types with numbers at the limits of 32-bit and 64-bit integers and close to the
  // largest double, to reach both the type checks and the range checks.
  constexpr std::array kValues{"null",
                               "true",
                               "\"\"",
                               "[]",
                               "{}",
                               "-1",
                               "0",
                               "2",
                               "19",
                               "31",
                               "100",
                               "0.5",
                               "2147483647",
                               "-9223372036854775808",
                               "18446744073709551615",
                               "1e308"};
  // Replaces what lies between the colon and the next comma or brace: "coins":7000, can become
  // "coins":-1, for example.
  return text.replace(colon + 1, end - colon - 1, kValues.at(anyOf(kValues)));
}

// Everything that looks up a row by an id from the file.
void playOn(DataUser& user) {
  EXPECT_GT(user.getCombatPower(), 0);
  for (const Slot slot : kSlots) user.getAll(slot);
  user.getDepotResource();
  user.getDepotMaterial();
  user.increaseCoins(1);
  user.passLevel(1, 3);
}

TEST(ProfileStart, ThousandsOfMutatedFilesLoadOrAreSetAside) {
  constexpr int kFiles = 3000;
  const MemoryFiles original = playedFiles();
  // The fixed seed gives the same files in each run, so a failure can be repeated, and the trace
  // shows its text.
  engine::Random random(1);
  int loaded = 0;
  for (int i = 0; i < kFiles; ++i) {
    MemoryFiles files = original;
    const std::string text = mutate(files.contents.at("data5.dat"), random);
    SCOPED_TRACE(text);
    files.write("data5.dat", text);
    // Half of the runs also lose the store, so both sources of the amounts are tried.
    if (i % 2 == 0) files.contents.erase("settings.json");

    ProfileRun run(files);
    if (files.exists("data5.dat.damaged")) {
      ASSERT_EQ(files.read("data5.dat.damaged"), text);
    } else {
      // A profile that loads must not be rewritten by the start alone. This has to be checked
      // before playOn, which saves.
      ASSERT_EQ(files.read("data5.dat"), text);
      ++loaded;
    }
    playOn(run.user);
  }
  // More than 60 and fewer than 1500 files must load. Otherwise the mutations would be testing
  // only one of the two outcomes.
  EXPECT_GT(loaded, kFiles / 50);
  EXPECT_LT(loaded, kFiles / 2);
}

// Saves one more coin and one more bomb, over and over, and writes a byte to `progress` after each round.
[[noreturn]] void saveUntilKilled(engine::Files& files, int progress) {
  ProfileRun run(files);
  // The byte is written before a round, so the first one only marks the start, and each later one
  // proves that the round before it is complete.
  while (::write(progress, ".", 1) == 1) {
    run.user.increaseCoins(1);
    run.user.increaseBoomNum(1);
  }
  ::_exit(1);
}

// Returns how many rounds the process is known to have finished.
int killWhileSaving(engine::Files& files, int afterMicroseconds) {
  std::array<int, 2> progress{};
  if (::pipe(progress.data()) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("no process");
  // The child does not come back from this call, so the rest of the function runs in the parent
  // alone.
  if (child == 0) saveUntilKilled(files, progress[1]);
  ::close(progress[1]);

  char mark = 0;
  EXPECT_EQ(::read(progress[0], &mark, 1), 1);  // The first byte says that it has started.
  ::usleep(afterMicroseconds);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // The child is gone by now and the parent has closed its own writing end, so read returns 0
  // after the last byte. With that end still open, the loop would wait forever.
  int rounds = 0;
  while (::read(progress[0], &mark, 1) == 1) ++rounds;
  ::close(progress[0]);
  return rounds;
}

TEST(ProfileStart, AProcessKilledWhileSavingLeavesTheOldOrTheNewProfile) {
  const TemporaryFolder home;
  TextLog log;
  platform::FolderFiles files(home.path, log);
  UserData expected = ProfileRun(files).user.user_data;
  engine::Random random(1);
  for (int kill = 0; kill < 200; ++kill) {
    const int rounds = killWhileSaving(files, random.between(0, 5000));

    const ProfileRun run(files);
    ASSERT_EQ(run.log.text, "");
    // With 3 known rounds, a fourth may have been cut short after its coin but before its bomb,
    // giving 4 coins and 3 bombs. Each amount is therefore checked by itself.
    ASSERT_THAT(run.user.getCoins() - expected.coins, testing::AnyOf(rounds, rounds + 1));
    ASSERT_THAT(run.user.getBoomNum() - expected.boomNum, testing::AnyOf(rounds, rounds + 1));
    expected.coins = run.user.getCoins();
    expected.boomNum = run.user.getBoomNum();
    // With the two amounts taken over, the rest of the profile must be unchanged.
    ASSERT_EQ(run.user.user_data, expected);
  }
  // Without a single saved coin in 200 kills, the checks above would have proved nothing.
  EXPECT_GT(expected.coins, 5000);
}

}  // namespace
}  // namespace zenith::test
