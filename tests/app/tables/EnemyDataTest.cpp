// The enemy and boss tables, and the vocabulary that their launchers are written in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/tables/Split.h"
#include "app/tables/dataBoss.h"
#include "app/tables/dataEnemy.h"
#include "app/tables/datas/Bosses.h"
#include "app/tables/datas/Enemys.h"

namespace zenith {
namespace {

using namespace dataEnemy;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::Pair;

constexpr engine::Size kScreen{640, 960};

// The start time is a head start on the first wait: with a period of 60, no extra wait and a start
// time of 60, the first shot comes at tick 2.
int firstShotTick(const Launcher& launcher) {
  return launcher.shootFrequence + launcher.shootFirstTime - launcher.startTime() + 2;
}

// A burst of n shots has n - 1 gaps of one tick more than the written period, then the rest and
// two more ticks. Three shots with a period of 9 and a rest of 98 make 2 * 10 + 98 + 2 = 120. A
// launcher without a burst makes value() throw.
int cycleTicks(const Launcher& launcher) {
  const Burst burst = launcher.burst.value();
  return (burst.shootQuantity - 1) * (launcher.shootFrequence + 1) + burst.shootResumeTime + 2;
}

TEST(EnemyData, FixedRows) {
  struct Row {
    int id;
    double hp;
    float scale;
    float rate;
    int trace;
    std::string_view look;
    std::size_t launchers;
  };
  const std::vector<Row> rows{{10104, 450, 1, 1, 1, "x2", 3},         {10105, 450, 1, 1, 1, "x2", 3},
                              {10107, 900, 1.2F, 0.5F, 3, "x16", 14}, {10108, 900, 1.2F, 0.5F, 3, "x16", 14},
                              {10109, 900, 1.2F, 0.5F, 3, "x16", 14}, {12203, 2500, 0.8F, 1, 1, "x14", 9},
                              {110001, 20000, 1, 0.5F, 4, "x101", 3}, {110002, 25000, 1, 0.5F, 4, "x101", 3}};
  for (const Row& row : rows) {
    const EnemyRecord enemy = getEnemy(row.id).value();
    EXPECT_THAT((Row{enemy.id, enemy.hp, enemy.scale, enemy.rate, enemy.trace.id, enemy.texture.texture,
                     enemy.weapon.size()}),
                FieldsAre(row.id, row.hp, row.scale, row.rate, row.trace, row.look, row.launchers));
    // In these rows the attack equals the hit points, so one expected number serves for both.
    EXPECT_EQ(enemy.attack, row.hp) << row.id;
  }
  EXPECT_EQ(getEnemy(10104).value().weaponids, "622;623;624");
  EXPECT_EQ(getEnemy(10104).value().regionID, 5);
  EXPECT_EQ(getEnemy(10105).value().regionID, 6);
  EXPECT_FALSE(getEnemy(10100));
}

TEST(EnemyData, ARecordJoinsWhatItsRowNames) {
  const EnemyRecord boss = getEnemy(110002).value();
  // Matches a launcher by its id alone, which is enough to show that the right rows were joined,
  // and in the right order.
  const auto launcher = [](int id) { return testing::Field(&Launcher::id, id); };
  EXPECT_THAT(boss.weapon, ElementsAre(launcher(2220), launcher(2221), launcher(2235)));
  EXPECT_THAT(boss.laser, ElementsAre(FieldsAre(14, 0.35F, 0, 0, 720, 600, 180, "l4", 2, 200000)));
  EXPECT_THAT(boss.leave, ElementsAre(FieldsAre(4, R_WEAPON_UP1, 0.5), FieldsAre(4, R_PROTECT, 0.5)));
  EXPECT_THAT(boss.trace, FieldsAre(4, TraceShape::Rectangle, 300, 0));

  // A row that names no weapons, beams or rewards still gives a record, with empty lists.
  const EnemyRecord part = getEnemy(111001).value();
  EXPECT_TRUE(part.weapon.empty() && part.laser.empty() && part.leave.empty());
}

TEST(EnemyData, RegionsAndPointsFollowTheScreen) {
  // Regions are fractions of the screen: 864 and 576 are 0.9 and 0.6 of the height 960. The next
  // line uses a height of 1000 to show that the values scale, with 500 and 300 as 0.5 and 0.3 of
  // it.
  EXPECT_THAT(getRegion(17, kScreen).value(), FieldsAre(0, FloatEq(864), 640, FloatEq(576)));
  EXPECT_THAT(getRegion(10, {640, 1000}).value(), FieldsAre(160, 500, 480, FloatEq(300)));
  // The first and last point of each run of eight: up the left side 200 units outside the screen,
  // along the top edge from left to right, then down the right side at 640 + 200 = 840.
  const std::vector<std::pair<int, SpawnPoint>> points{{1, {-200, 285}}, {8, {-200, 915}}, {9, {40, 960}},
                                                       {16, {600, 960}}, {17, {840, 915}}, {24, {840, 285}}};
  for (const auto& [id, point] : points) EXPECT_EQ(getPosition(id, kScreen), point) << id;
  EXPECT_FALSE(getRegion(0, kScreen) || getRegion(19, kScreen) || getPosition(0, kScreen) ||
               getPosition(25, kScreen));
}

TEST(EnemyData, EveryReferenceResolves) {
  for (const auto& [id, row] : datas::Enemys()) {
    SCOPED_TRACE(id);
    const EnemyRecord enemy = getEnemy(id).value();
    EXPECT_GT(enemy.hp, 0);
    // Comparing the sizes catches an id in the row that was dropped because nothing matched it.
    EXPECT_EQ(enemy.weapon.size(), splitIds(row.weaponids).size());
    EXPECT_EQ(enemy.laser.size(), splitIds(row.laserids).size());
    EXPECT_EQ(enemy.leave.empty(), !row.leaveid);
    EXPECT_EQ(enemy.trace.id, row.traceid);
    EXPECT_EQ(enemy.texture.id, row.textureid);
    EXPECT_TRUE(getRegion(row.regionID, kScreen));
    // A ship on a straight path is turned, and its beam would not hang where its hit box is.
    EXPECT_TRUE(enemy.laser.empty() || enemy.trace.shape != TraceShape::Straight);
  }
}

TEST(EnemyFire, EveryLauncherShootsAndItsBulletsLeave) {
  for (const auto& [id, launcher] : datas::EBullets()) {
    SCOPED_TRACE(id);
    const BulletType& bullet = launcher.bulletType;
    EXPECT_GE(firstShotTick(launcher), 30);  // by then its owner is on screen
    EXPECT_GE(launcher.burst.value().shootResumeTime, 0);
    EXPECT_GT(launcher.bulletQueue.bulletCount(), 0);
    EXPECT_GT(bullet.attack, 0);
    // A bullet gains speed exactly when its final rate is above its first one; with no
    // acceleration it would never get there.
    EXPECT_EQ(bullet.acc > 0, bullet.rate > bullet.initRate);
    // The size is taken without its sign, because homing bullets have a negative final rate.
    EXPECT_GT(std::abs(bullet.rate), 1);
    EXPECT_EQ(bullet.isSeek, bullet.rate < 0) << "a homing bullet must give up in the end";
  }
}

TEST(EnemyFire, UsesEveryFormationAndBehaviour) {
  std::set<FormationShape> shapes;
  std::set<std::string_view> behaviours;
  for (const auto& [id, launcher] : datas::EBullets()) {
    shapes.insert(launcher.bulletQueue.shape);
    if (launcher.isLock) behaviours.insert("aims");
    // Having a burst is not enough to count, since one may hold a single shot; it takes a wait and
    // at least two shots.
    if (launcher.shootWait && launcher.burst.value().shootQuantity > 1) behaviours.insert("bursts");
    if (launcher.bulletType.isSeek) behaviours.insert("homes");
    if (launcher.bulletType.bulletTrace) behaviours.insert("wobbles");
  }
  EXPECT_EQ(shapes.size(), 5);
  // The set is sorted, so the names are expected in alphabetical order.
  EXPECT_THAT(behaviours, ElementsAre("aims", "bursts", "homes", "wobbles"));
}

TEST(EnemyFire, AnArmamentsAttacksTakeTurnsAndStayInStep) {
  using datas::Gun;
  const Gun gun({"shot", 1.5}, 4);
  const datas::Armament armament{
      .opening = 40, .pause = 100, .attacks = {{Gun(gun).repeat(3, 10), Gun(gun).startAt(5)}, {gun}}};
  const auto launchers = armament.launchers({.hit = 200, .bulletSpeed = 1.25, .tempo = 2});

  std::vector<std::pair<int, int>> timing;
  timing.reserve(launchers.size());
  for (const Launcher& launcher : launchers) {
    timing.emplace_back(firstShotTick(launcher), cycleTicks(launcher));
  }
  // The first attack fires three shots 10 ticks apart, from tick 40 to 60. Tempo 2 halves the
  // pause to 50, so the second attack starts at 110, and another 50 ticks after its single shot
  // the round begins again at 160. That is 120 ticks after the first shot, the cycle all three
  // launchers must share to stay in step. The opening and the gaps between shots are not scaled.
  EXPECT_THAT(timing, ElementsAre(Pair(40, 120), Pair(45, 120), Pair(110, 120)));
  EXPECT_EQ(launchers[0].shootFrequence + 1, 10);
  // The gun's factor times the hit, 1.5 * 200; the speed on the next line is 4 * 1.25.
  EXPECT_EQ(launchers[0].bulletType.attack, 300);
  EXPECT_EQ(launchers[0].bulletType.initRate, 5);
}

TEST(BossData, PartRows) {
  const auto rowsOf = [](int bossId) {
    std::vector<int> rows;
    const BossPartLists lists = dataBoss::getWData(bossFamily(bossId)).value();
    // The last digit of a boss id is its form, counted from 1, so 500002 picks the second list.
    // Each part then gives the enemy row that belongs to this boss.
    for (const BossWeaponSpec& part : lists.at(bossId % 10 - 1)) rows.push_back(part.id.at(bossId));
    return rows;
  };
  EXPECT_THAT(rowsOf(100001), ElementsAre(811001, 811002));
  EXPECT_THAT(rowsOf(110001), ElementsAre(111001, 111002));
  EXPECT_THAT(rowsOf(110101), ElementsAre(111101, 111101));
  EXPECT_THAT(rowsOf(210102), ElementsAre(221101, 221104, 221102, 221102, 221103));
  EXPECT_THAT(rowsOf(500001), ElementsAre(891001, 891003, 891002, 891002));
  EXPECT_THAT(rowsOf(500002), ElementsAre(521801, 521805, 521802, 521802, 521803, 521803, 521804));
  // The row id is left open because it depends on which boss asks.
  EXPECT_THAT(dataBoss::getWData(1).value()[1][2],
              FieldsAre(testing::_, true, "w3", ElementsAre(), ElementsAre("sw3")));
  EXPECT_FALSE(dataBoss::getWData(0) || dataBoss::getWData(6));
}

TEST(BossData, Gems) {
  EXPECT_EQ(dataBoss::dataRewardData(500002, R_STAR1), 30);
  EXPECT_EQ(dataBoss::dataRewardData(210002, R_STAR2), 21);
  EXPECT_EQ(dataBoss::dataRewardData(510002, R_STAR3), 29);
  // Gems are listed under the last form of a boss, so a first form that is followed by another has
  // none. Other kinds of reward have no entry either.
  EXPECT_FALSE(dataBoss::dataRewardData(110001, R_STAR1));
  EXPECT_FALSE(dataBoss::dataRewardData(100001, R_PROTECT));
}

TEST(BossData, EveryFormHasItsRowsAndItsOwnFire) {
  // Shared by all bosses, so a form must differ from those of other bosses as well as from its own
  // first form. Only texture, position and bullets per shot are compared; guns that differ just in
  // timing or damage count as equal.
  std::set<std::vector<std::tuple<std::string_view, float, int>>> armaments;
  for (const datas::BossPlan& plan : datas::bossPlans()) {
    // A second form has the id that follows the first.
    const int lastForm = plan.id + (hasTwoForms(plan.id) ? 1 : 0);
    EXPECT_TRUE(dataBoss::dataRewardData(lastForm, R_STAR1)) << lastForm;
    const BossPartLists parts = dataBoss::getWData(bossFamily(plan.id)).value();
    for (int form = plan.id; form <= lastForm; ++form) {
      SCOPED_TRACE(form);
      for (const BossWeaponSpec& part : parts.at(form % 10 - 1)) EXPECT_TRUE(getEnemy(part.id.at(form)));

      const EnemyRecord boss = getEnemy(form).value();
      std::vector<std::tuple<std::string_view, float, int>> guns;
      guns.reserve(boss.weapon.size());
      for (const Launcher& gun : boss.weapon) {
        guns.emplace_back(gun.bulletType.texture, gun.x, gun.bulletQueue.quantity);
      }
      // The insertion fails when the same guns are already in the set. For the one exception the
      // repeat is required, so giving it guns of its own would fail here too.
      EXPECT_EQ(armaments.insert(guns).second,
                form != 110002);  // whose fixed row repeats the first form's guns
    }
  }
}

}  // namespace
}  // namespace zenith
