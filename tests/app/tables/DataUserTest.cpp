/*
 * Exercises the player's profile through its operations and compares the state in memory with what
 * the file holds. The fixture runs a profile on files kept in memory, and a test can start a
 * second run on the same files to see what survives. Some operations write the file at once, while
 * others leave their change in memory until a later write carries it along. Records are handed out
 * by reference and stay usable while the depot around them changes.
 */
#include <gmock/gmock.h>

#include "app/tables/ProfileFixture.h"
#include "platform/headless/MemoryFiles.h"

namespace zenith::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <typename Record>
std::vector<int> idsOf(const std::vector<Record*>& records) {
  // Sized beforehand, because transform writes into elements that already exist. The member
  // pointer works as a projection on record pointers without a dereference.
  std::vector<int> ids(records.size());
  std::ranges::transform(records, ids.begin(), &Record::id);
  return ids;
}

struct DataUserTest : testing::Test {
  UserData saved() const { return decodeProfile(files.read(kProfileFile).value()); }

  platform::MemoryFiles files;
  // Must come after the files it is built on and before the reference into it, since members are
  // initialised in the order of declaration.
  ProfileRun run{files};
  DataUser& user = run.user;
};

TEST_F(DataUserTest, AmountsAreBoundedWholeNumbersThatOutliveTheRunWithoutAFileWrite) {
  user.increaseEnergy(-50);
  user.increaseEnergy(2.6);
  EXPECT_EQ(user.getEnergy(), 52);
  user.increaseEnergy(60);
  EXPECT_EQ(user.getEnergy(), 100);
  // Energy may fall below zero, here from 100 to -5, whereas diamonds stop at 0. Fractions are
  // rounded down, so taking 0.25 from 5000 coins leaves 4999, and the sum that follows needs more
  // than 32 bits.
  user.increaseEnergy(-105);
  user.increaseDiamond(-101);
  user.increaseCoins(-0.25);
  user.increaseCoins(5e9);

  EXPECT_EQ(saved().coins, 5000);
  const ProfileRun next(files);
  EXPECT_EQ(next.user.getEnergy(), -5);
  EXPECT_EQ(next.user.getDiamond(), 0);
  EXPECT_EQ(next.user.getCoins(), 5'000'004'999);
}

TEST_F(DataUserTest, EachOperationWritesTheFileOnceOrWaitsForTheNextWrite) {
  const struct {
    const char* name;
    std::function<void()> operation;
    int writes;
  } cases[] = {
      {"gain bombs", [&] { user.increaseBoomNum(10); }, 1},
      {"gain shields", [&] { user.increaseProtectNum(10); }, 1},
      {"spend a bomb", [&] { user.increaseBoomNum(-1); }, 0},
      {"spend a shield", [&] { user.increaseProtectNum(-1); }, 0},
      {"day",
       [&] {
         user.setDaily({2026, 1, 31});
       },
       1},
      {"stamp",
       [&] {
         user.setEnergyUpdate({2026, 1, 31, 23, 50, 9});
       },
       1},
      {"empty patch", [&] { user.setTask({}); }, 1},
      {"level", [&] { user.insertLevel(1, {}); }, 1},
      {"win", [&] { user.passLevel(1, 3); }, 1},
      {"worse win", [&] { user.passLevel(1, 2); }, 0},
      {"bonus", [&] { user.setLevelsState(1, true); }, 0},
      {"win today", [&] { user.increaseLevelTime(1); }, 1},
      {"new day", [&] { user.freshLevelTime(); }, 1},
      {"first pass", [&] { user.setIsFirstPass(false); }, 1},
      {"expand", [&] { user.increaseDepotMaxCapacity(); }, 0},
      {"equipment", [&] { user.addEquipment(5); }, 1},
      {"resource", [&] { user.addResource(16); }, 1},
      {"material", [&] { user.addMaterial(1); }, 1},
      {"gift", [&] { user.gift_addEquipment(5); }, 0},
      {"sale", [&] { user.sellMaterial(user.getDepotMaterial().front()->uuid); }, 0},
      {"close", [&] { user.saveAll(); }, 1},
  };
  int& writeCount = files.writeCounts["data5.dat"];
  // The cases share one profile and build on each other: the worse win needs the win before it,
  // and the sale needs the material.
  for (const auto& [name, operation, writes] : cases) {
    writeCount = 0;
    operation();
    EXPECT_EQ(writeCount, writes) << name;
    // Works in both directions: after a write the file equals memory, and without one it must
    // differ, so a case with 0 writes has to change something.
    EXPECT_EQ(saved() == user.user_data, writes == 1) << name;
  }
  EXPECT_EQ(saved().boomNum, 12);
  EXPECT_EQ(saved().depotCapacity, 1'000'000'010);
}

TEST_F(DataUserTest, AWinKeepsTheBestStarsAndMarksOnlyTheFirstPass) {
  user.insertLevel(1, {});
  user.passLevel(1, 2);
  EXPECT_TRUE(user.getIsFirstPass());
  user.setIsFirstPass(false);
  user.passLevel(1, 3);
  user.passLevel(1, 1);
  user.increaseLevelTime(1);
  user.increaseLevelTime(2);

  EXPECT_FALSE(user.getIsFirstPass());
  // Three wins make the total, the best of 2, 3 and 1 makes the stars. Counting a win for level 2,
  // which was never inserted, adds no record.
  EXPECT_THAT(saved().levels, ElementsAre(LevelRecord{.star = 3, .time = 1, .total = 3}));
  EXPECT_EQ(user.findLevel(2), nullptr);
}

TEST_F(DataUserTest, APatchChangesOnlyWhatItHolds) {
  user.setTask({.task1 = 52,
                .task3 = 210,
                .task41 = 2001,
                .task43 = 3,
                .task45 = 5,
                .task52_n = 7,
                .task51_i1 = true,
                .task53_i3 = true});
  user.setTask({.task2 = 152,
                .task42 = 2,
                .task44 = 4,
                .task51_n = 6,
                .task53_n = 8,
                .task53_i1 = true,
                .task52_i3 = true});
  // The two patches have no member in common, so a value of the first that went missing here was
  // overwritten by the second. The two flags that neither sets stay false.
  EXPECT_EQ(
      saved().task,
      (TaskProgress{52, 152, 210, 2001, 2, 3, 4, 5, {6, true, false}, {7, false, true}, {8, true, true}}));
}

TEST_F(DataUserTest, SlotViewsFollowTheLevelNotTheStoredAttack) {
  EXPECT_EQ(user.getBodyData().attack, 160);
  EXPECT_FALSE(user.getBodyData().skill);
  EXPECT_EQ(user.getCombatPower(), (160 + 240 + 240) * 5 + 1600 / 4);

  user.getEquipped(Slot::Body).id = 5;
  user.getEquipped(Slot::Body).level = 45;
  const EquipSlotData body = user.getBodyData();
  EXPECT_EQ(body.name, "Doomsday Glory");
  // Piece 5 starts at level 40 with 660 and gains 18 a level, so level 45 gives 660 + 5 * 18 = 750
  // and level 60 gives 1020. The attack stored in the record is left untouched and plays no part.
  EXPECT_EQ(body.attack, 750);
  EXPECT_EQ(body.maxAttack, 1020);
  EXPECT_EQ(body.skill.value().id, 2);
  EXPECT_EQ(user.getMaxLevel(), 45);
}

TEST_F(DataUserTest, ListsAreSortedByQualityAndSplitByKind) {
  for (const int id : {28, 31, 9, 29, 36}) user.addEquipment(id);
  for (const int id : {1, 15, 4}) user.addMaterial(id);
  user.addResource(20);

  EXPECT_THAT(idsOf(user.getDepotEquiment()), ElementsAre(9, 36, 29, 31, 28));
  // Passing false leaves out the piece being worn. With the default it comes first, ahead of
  // better ones, as the bodies below show.
  EXPECT_THAT(idsOf(user.getAllArmor(false)), ElementsAre(36, 29, 31, 28));
  EXPECT_THAT(idsOf(user.getAllBody()), ElementsAre(1, 9));
  EXPECT_THAT(user.getAllWeapon(false), IsEmpty());
  EXPECT_THAT(user.getAllWingman(), ElementsAre(&user.user_data.prop.wingman));
  EXPECT_THAT(idsOf(user.getDepotMaterial()), ElementsAre(15, 4, 1));
  EXPECT_THAT(idsOf(user.getDepotResource()), ElementsAre(20, 24));
  EXPECT_EQ(user.getPropCount(), 7);
  EXPECT_EQ(user.getMaxLevel(), 80);
}

TEST_F(DataUserTest, AHeldRecordStaysLiveWhileOthersComeAndGo) {
  EquipRecord& held = user.addEquipment(4);
  EXPECT_EQ(held, (EquipRecord{.uuid = held.uuid, .id = 4, .level = 20, .attack = 414}));
  // Many additions and sales would expose a container that moves its records, which would leave
  // the held reference dangling.
  for (int i = 0; i < 100; ++i) user.gift_addEquipment(1);
  user.flushJson();
  for (const EquipRecord* piece : user.getDepotEquiment()) {
    if (piece != &held) user.sellEquipment(piece->uuid);
  }
  user.sellEquipment("unknown");

  held.level = 33;
  user.writePlayerData2File();
  ASSERT_EQ(saved().depot.equipment.size(), 1);
  EXPECT_EQ(saved().depot.equipment.at(held.uuid).level, 33);
}

TEST_F(DataUserTest, ARepeatingGeneratorNeverGivesTwoRecordsOneUuid) {
  user.addEquipment(4);
  user.addMaterial(1);
  // The second run's generator starts again from its first id. Each id that the first run used is
  // already taken and has to be passed over, so the next free one is used + 1.
  const int used = run.ids.count;
  EXPECT_EQ(ProfileRun(files).user.addEquipment(7).uuid, "id" + std::to_string(used + 1));
}

}  // namespace
}  // namespace zenith::test
