// The level tables: their fixed rows, their references, and the promises of the campaign's design.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>

#include "app/tables/dataBoss.h"
#include "app/tables/dataEnemy.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataProp.h"
#include "app/tables/datas/Campaign.h"

namespace zenith {
namespace {

using namespace dataLevel;
using Spawns = std::vector<WaveSpawn>;
using testing::ElementsAre;

// Level ids run from 1 to this number. AnIdWithoutARowGivesNothing compares it with the table's
// own count and probes 103 as the first id past the end, so both change when a level is added.
constexpr int kLevels = 102;

std::vector<int> levelIds() {
  std::vector<int> ids(kLevels);
  std::iota(ids.begin(), ids.end(), 1);
  return ids;
}

// The life of a level's ordinary enemies, and the mean damage of their bullets.
std::pair<double, double> lifeAndBulletDamage(int level) {
  double life = 0;
  double damage = 0;
  // Counts weapons, not ships: a ship with three launchers weighs three times in the mean, and a
  // spawn that repeats counts again.
  int launchers = 0;
  const LevelScript script = getLevel(level).value();
  for (const Wave& wave : script.waves) {
    for (const WaveSpawn& spawn : wave.spawns) {
      // Bosses count towards neither figure, so that one big hp value cannot hide how strong the
      // ordinary enemies are.
      if (isBossId(spawn.enemyID)) continue;
      const EnemyRecord enemy = dataEnemy::getEnemy(spawn.enemyID).value();
      // Both factors belong to the wave, so the same enemy can weigh differently in two waves of
      // one level.
      life += enemy.hp * wave.hpFactor.value();
      for (const Launcher& launcher : enemy.weapon) {
        damage += launcher.bulletType.attack * wave.bulletAttackFactor.value();
        ++launchers;
      }
    }
  }
  // Without a single launcher this is 0.0 / 0, which is NaN. Every comparison with NaN is false,
  // so the tests that use the figure would fail instead of passing by accident.
  return {life, damage / launchers};
}

TEST(LevelData, AnIdWithoutARowGivesNothing) {
  EXPECT_EQ(getLevelCnt(), kLevels);
  for (const int id : {-1, 0, 103}) {
    // One row found by any of the four lookups is enough to fail, and the message names the id.
    EXPECT_FALSE(getLevel(id) || getLevelInfo(id) || getLevelLeave(id) || getSpecialWave(id)) << id;
  }
  // Level 3 has a row but no special wave, so a valid level id does not promise one.
  EXPECT_FALSE(getSpecialWave(3));
  EXPECT_FALSE(getLeaveChild(0));
  EXPECT_FALSE(getLeaveChild(451));
}

TEST(LevelData, FixedSettings) {
  // The values are given by position, so they follow the member order of LevelInfo. The empty
  // braces after each name fill the place of information. Rows that stop after their drops expect
  // the defaults for the condition and the two boss fields.
  const std::vector<LevelInfo> rows{
      {1, "Dawn Action 1-1", {}, 6, 1500, 10, 4, {{17, 0.5}, {17, 1}, {17, 0.5}, {17, 0.5}, {4, 1}}},
      {2, "Dawn Action 1-2", {}, 6, 1650, 10, 4, {{16, 1}, {17, 1}, {17, 0.6}, {16, 0.6}, {16, 0.6}, {5, 1}}},
      {3,
       "Dawn Action 1-3",
       {},
       12,
       1800,
       4,
       4,
       {{16, 1}, {17, 1}, {17, 0.7}, {16, 0.7}, {16, 0.7}, {6, 1}},
       0,
       "x101",
       "Lv10 killer - Scorpio"},
      {4,
       "Dawn Action 1-4",
       {},
       6,
       2000,
       10,
       4,
       {{31, 0.3}, {40, 0.3}, {49, 0.3}, {58, 0.3}, {22, 1}, {18, 1}, {23, 1}, {17, 0.7}, {17, 0.7}}},
      {102,
       "Rising Star",
       {},
       12,
       61730,
       4,
       4,
       {{37, 0.02},
        {46, 0.02},
        {55, 0.02},
        {64, 0.02},
        {25, 1},
        {19, 0.55},
        {20, 1},
        {19, 0.6},
        {19, 0.6},
        {24, 1}},
       0,
       "x101",
       "Lv150 Destroyer - Summit"},
  };
  // Leaves out information, so a description can be reworded without touching these rows. The same
  // function is applied to both sides, which keeps the comparison to the fixed fields.
  const auto fields = [](const LevelInfo& row) {
    return std::tuple(row.id, row.name, row.engine, row.enemyPower, row.timeLimit, row.leaveLimit, row.prop,
                      row.condition, row.bossTexture, row.bossInfo);
  };
  for (const LevelInfo& row : rows) EXPECT_EQ(fields(getLevelInfo(row.id).value()), fields(row));
  EXPECT_THAT(getCoinsConf(), ElementsAre(CoinsOffer{10, 10000}, CoinsOffer{30, 36000}));
}

TEST(LevelData, FixedWavesHoldWhateverTheCurvesSay) {
  const LevelScript warden = getLevel(24).value();
  EXPECT_EQ(warden.sceneID, 6);
  // Stops the test here on a wrong count, because the lines below index up to waves[10] without a
  // bounds check.
  ASSERT_EQ(warden.waves.size(), 11);
  for (const Wave& wave : warden.waves) {
    // The factors are optional, and an empty one equals no number, so this also proves that each
    // wave sets its own. Waves 1 to 10 are eased to 0.8, and wave 11, which holds only the boss,
    // is at full strength.
    EXPECT_EQ(wave.hpFactor, wave.wid <= 10 ? 0.8 : 1);
    EXPECT_EQ(wave.bulletAttackFactor, wave.hpFactor);
  }
  // A spawn reads as position, time and enemy. Indexes are one below the wave numbers, so waves[0]
  // is wave 1.
  EXPECT_EQ(warden.waves[0].spawns, (Spawns{{9, 60, 12601}, {16, 60, 12203}}));
  EXPECT_EQ(warden.waves[2].spawns,
            (Spawns{{9, 60, 12601}, {12, 60, 12602}, {16, 60, 12603}, {13, 120, 12605}}));
  EXPECT_EQ(warden.waves[7].spawns,
            (Spawns{{9, 60, 12201}, {12, 60, 12602}, {16, 60, 12203}, {13, 180, 12408}}));
  EXPECT_EQ(warden.waves[9].spawns,
            (Spawns{{9, 60, 12301}, {12, 60, 12402}, {16, 60, 12503}, {13, 180, 12508}}));
  EXPECT_EQ(warden.waves[10].spawns, (Spawns{{12, 60, 100001}}));

  const LevelScript train = getLevel(78).value();
  EXPECT_EQ(train.sceneID, 3);
  for (const Wave& wave : train.waves) {
    EXPECT_EQ(wave.hpFactor, 0.92);
    EXPECT_EQ(wave.bulletAttackFactor, 1.22);
  }
  // The number of waves is not asserted for this level, so at() is used: a missing wave throws and
  // fails the test. Index 7 is wave 8.
  EXPECT_EQ(train.waves.at(7).spawns,
            (Spawns{{9, 60, 15604}, {12, 60, 15605}, {16, 60, 15606}, {13, 78, 15611}}));
  EXPECT_EQ(train.waves.at(10).spawns,
            (Spawns{{9, 60, 15404}, {12, 60, 15405}, {16, 60, 15406}, {13, 240, 15407}}));
}

TEST(LevelData, SpecialWavesOfTheFirstTwoLevels) {
  const Spawns left{{9, 60, 20001}, {10, 60, 20001}, {11, 60, 20001}, {12, 60, 20001},
                    {9, 72, 20001}, {10, 72, 20001}, {11, 72, 20001}, {12, 72, 20001}};
  Spawns middle = left;
  // Moves the whole group two positions along and keeps times and enemies: positions 9 to 12
  // become 11 to 14.
  for (WaveSpawn& spawn : middle) spawn.positionID += 2;
  const Spawns threes{{8, 60, 20013}, {7, 60, 20013}, {6, 60, 20013}, {8, 72, 20013}, {7, 72, 20013},
                      {6, 72, 20013}, {8, 84, 20013}, {7, 84, 20013}, {6, 84, 20013}};
  // Sets only the spawns and the number, so the comparison expects the factors of a special wave
  // to be left at their defaults.
  const auto wave = [](const Spawns& spawns, int wid) { return Wave{.spawns = spawns, .wid = wid}; };
  EXPECT_THAT(getSpecialWave(1).value().wave,
              ElementsAre(wave(left, 1), wave(middle, 2), wave(threes, 3), wave(middle, 4)));
  EXPECT_THAT(getSpecialWave(2).value().wave,
              ElementsAre(wave(threes, 1), wave(threes, 2), wave(middle, 3), wave(threes, 4)));
  EXPECT_EQ(getSpecialWave(1).value().probability2, 0.5);
}

TEST(LevelData, PickupRows) {
  // Each plan holds seven row ids for getLeaveChild, not amounts. EveryReferenceResolves checks
  // that the ids of all levels lead to a row.
  const std::map<int, std::array<int, 7>> plans{{1, {60, 5, 3, 8, 4, 2, 2}},    {2, {65, 5, 3, 8, 3, 2, 2}},
                                                {4, {85, 15, 1, 8, 2, 2, 2}},   {8, {70, 10, 1, 7, 2, 2, 2}},
                                                {11, {150, 20, 1, 7, 2, 2, 2}}, {12, {103, 7, 3, 6, 2, 2, 2}},
                                                {102, {113, 28, 1, 6, 2, 2, 2}}};
  for (const auto& [level, rows] : plans) EXPECT_EQ(getLevelLeave(level).value().prop, rows) << level;

  // The samples sit on both sides of each step in the other two values: 7 and 8, 10 and 11, 29 and
  // 30.
  const std::vector<PickupSpread> spreads{{0, 0, 0},  {1, 1, 1},  {7, 1, 1},  {8, 1, 2},  {10, 1, 2},
                                          {11, 1, 3}, {29, 1, 3}, {30, 2, 6}, {45, 2, 6}, {449, 5, 30}};
  // A row's id is one above its num: num 0 is in row 1 and num 449 in row 450, the last one before
  // 451 gives nothing.
  for (const PickupSpread& spread : spreads) EXPECT_EQ(getLeaveChild(spread.num + 1), spread) << spread.num;
}

TEST(LevelData, EveryReferenceResolves) {
  for (const int level : levelIds()) {
    SCOPED_TRACE(level);
    const LevelScript script = getLevel(level).value();
    EXPECT_TRUE(script.sceneID >= 1 && script.sceneID <= 7);
    // A copy, so that the special waves can be appended and pass through the same checks as the
    // script's own.
    std::vector<Wave> waves = script.waves;
    if (const auto special = getSpecialWave(level)) {
      EXPECT_EQ(special->wave.size(), 4);
      waves.insert(waves.end(), special->wave.begin(), special->wave.end());
    }
    for (const Wave& wave : waves) {
      EXPECT_FALSE(wave.spawns.empty());
      for (const WaveSpawn& spawn : wave.spawns) {
        EXPECT_TRUE(dataEnemy::getEnemy(spawn.enemyID)) << spawn.enemyID;
        EXPECT_TRUE(dataEnemy::getPosition(spawn.positionID, {640, 960}));
        EXPECT_GE(spawn.time, 0);
      }
    }
    for (const RewardKind kind : kRewardKinds) {
      EXPECT_TRUE(getLeaveChild(getLevelLeave(level).value().rowOf(kind)));
    }
    const LevelInfo info = getLevelInfo(level).value();
    for (const auto& [item, chance] : info.prop) {
      EXPECT_TRUE(isMaterial(item) || isResource(item) || isEquipment(item)) << item;
      // A chance is a fraction above 0 and up to 1, so an entry that could not drop at all counts
      // as a mistake in the table.
      EXPECT_TRUE(chance > 0 && chance <= 1) << chance;
    }
  }
}

TEST(Campaign, EveryLevelHasItsOwnScriptAndTextsThatFit) {
  // Names and descriptions share one set, so a name may not repeat a description either. The set
  // holds views, so the texts must outlive the local info.
  std::set<std::string_view> texts;
  std::set<std::vector<int>> scripts;
  for (const int level : levelIds()) {
    SCOPED_TRACE(level);
    const LevelInfo info = getLevelInfo(level).value();
    EXPECT_TRUE(texts.insert(info.name).second);
    EXPECT_TRUE(texts.insert(info.information).second);
    // size() counts bytes, so a character outside ASCII uses up more than one of the limit.
    EXPECT_LE(info.name.size(), 22);
    EXPECT_LE(info.information.size(), 120);  // a line breaks only after 40 bytes
    EXPECT_LE(info.bossInfo.value_or("").size(), 28);

    // Points and times alone, so that the same plan with a later chapter's enemies would count as a copy.
    std::vector<int> choreography;
    // The waves are joined without a mark between them. Two levels that send the same points and
    // times, but divide them into waves differently, therefore count as copies.
    const LevelScript script = getLevel(level).value();
    for (const Wave& wave : script.waves) {
      for (const WaveSpawn& spawn : wave.spawns) {
        choreography.insert(choreography.end(), {spawn.positionID, spawn.time});
      }
    }
    EXPECT_TRUE(scripts.insert(choreography).second);
  }
}

TEST(Campaign, UsesEveryRoleAndSceneAndManyFormations) {
  std::set<int> roles;
  // Formations are told apart by the address of their slot table. Squads that share a table count
  // once, while equal tables at two addresses count twice.
  std::set<const datas::Slot*> formations;
  std::set<datas::Backdrop> scenes;
  for (const datas::Chapter& chapter : datas::chapters()) {
    scenes.insert(chapter.scene);
    for (const datas::LevelPlan& level : chapter.levels) {
      for (const datas::WavePlan& wave : level.waves) {
        // Only the first wave.size entries belong to the plan. Reading further would add the role
        // and slots of unused entries to the counts.
        for (const datas::Squad& squad : std::span(wave.squads).first(wave.size)) {
          roles.insert(squad.role);
          formations.insert(squad.slots.data());
        }
      }
    }
  }
  // Comparing the count with the sum of both tables works because flyers and holders are numbered
  // apart. One unused role makes it too small.
  EXPECT_EQ(roles.size(), datas::kFlyers.size() + datas::kHolders.size());
  EXPECT_GE(formations.size(), 25);
  EXPECT_EQ(scenes.size(), 7);
}

TEST(Campaign, NoTwoShipsOfAWaveShareAPost) {
  for (const int level : levelIds()) {
    const LevelScript script = getLevel(level).value();
    for (const Wave& wave : script.waves) {
      // Starts empty for each wave, so a post may be taken again in the next one.
      std::set<int> regions;
      for (const WaveSpawn& spawn : wave.spawns) {
        const EnemyRecord enemy = dataEnemy::getEnemy(spawn.enemyID).value();
        // Ships on a straight trace pass through and hold no post, so their regionID is not
        // compared.
        if (enemy.trace.shape == TraceShape::Straight) continue;
        EXPECT_TRUE(regions.insert(enemy.regionID).second) << "level " << level << ", wave " << wave.wid;
      }
    }
  }
}

// A flyer that never comes into range would take its pick-ups with it, and leave dead air.
TEST(Campaign, EveryFlyerHeadsAcrossTheScreen) {
  constexpr engine::Size kScreen{640, 960};
  for (const int level : levelIds()) {
    const LevelScript script = getLevel(level).value();
    for (const Wave& wave : script.waves) {
      for (const WaveSpawn& spawn : wave.spawns) {
        const EnemyTrace trace = dataEnemy::getEnemy(spawn.enemyID).value().trace;
        if (trace.shape != TraceShape::Straight) continue;
        const engine::Vec2 start = dataEnemy::getPosition(spawn.positionID, kScreen).value();
        // Takes the point 600 units along the flight from the start. A ship that starts 60 outside
        // an edge and flies straight in is then 540 inside. One that flies away, or starts too far
        // off, is still outside the screen.
        EXPECT_TRUE(engine::Rect::of(kScreen).contains(start + engine::along(trace.angle) * 600))
            << "level " << level << ", wave " << wave.wid;
      }
    }
  }
}

TEST(Campaign, EachOfTheTwentyBossesEndsOneMarkedLevel) {
  std::map<int, int> levelOfBoss;
  for (const int level : levelIds()) {
    const int last = getLevel(level).value().bossID();
    // A level has a boss texture exactly when it ends with a boss, except level 1, which has a
    // boss but no mark.
    EXPECT_EQ(getLevelInfo(level).value().bossTexture.has_value(), isBossId(last) && level != 1) << level;
    if (isBossId(last)) levelOfBoss[last] = level;
  }
  std::vector<int> levels;
  for (int family = 1; family <= kBossFamilies; ++family) {
    // A boss id is the family times 100000 plus one of four codes, so family 1 has 100001, 100002,
    // 110001 and 110101. Indexing the map gives 0 for a boss that ends no level, and the next
    // check rejects 0, which is no level id.
    for (const int code : {1, 2, 10001, 10101}) levels.push_back(levelOfBoss[family * 100000 + code]);
  }
  EXPECT_THAT(levels, testing::Not(testing::Contains(0)));
  // These levels must end with a boss. The places of the other bosses may change freely.
  EXPECT_THAT(levels, testing::IsSupersetOf({1, 3, 11, 21, 24, 31, 41, 51, 102}));
}

TEST(Campaign, TheFirstBossOutlastsTheShieldAndBombTips) {
  // First-run equipment at full firepower for 11 seconds, 4 of them in powerful mode.
  constexpr double kMostDamage = 7 * 816 + 4 * 1728;
  const LevelScript script = getLevel(1).value();
  // The limit comes to 5712 + 6912 = 12624. The boss's hp counts after the factor of its wave, so
  // lowering either one can break this.
  EXPECT_GT(dataEnemy::getEnemy(script.bossID()).value().hp * script.waves.back().hpFactor.value(),
            kMostDamage);
}

TEST(Campaign, PowerRisesAndNoGateAsksForMoreThanTwoStarsALevel) {
  for (int level = 2; level <= kLevels; ++level) {
    const LevelInfo info = getLevelInfo(level).value();
    EXPECT_GT(info.enemyPower, getLevelInfo(level - 1).value().enemyPower) << level;
    // Only the levels before this one can have given stars: level 2 may ask for 2 at most, and
    // level 102 for 202.
    EXPECT_LE(info.condition, 2 * (level - 1)) << level;
  }
}

TEST(Campaign, EliteLevelsAreHarderThanTheirNeighbours) {
  for (const int level : {8, 15, 18, 25, 28, 35, 38, 45, 48}) {
    const auto [life, damage] = lifeAndBulletDamage(level);
    // Each level must beat both neighbours in both figures. Damage is a mean per launcher, so
    // adding more ships with the same weapons raises life but not damage.
    for (const int neighbour : {level - 1, level + 1}) {
      EXPECT_GT(life, lifeAndBulletDamage(neighbour).first) << level;
      EXPECT_GT(damage, lifeAndBulletDamage(neighbour).second) << level;
    }
  }
}

TEST(Campaign, MaterialsDropWhereTheirDescriptionsSay) {
  // Each item of a line must drop in each level of that line: 7, 8 and 9 in levels 15 and 18 make
  // six checks.
  const std::vector<std::pair<std::vector<int>, std::vector<int>>> promises{{{4}, {1, 8}},
                                                                            {{5}, {2, 8}},
                                                                            {{6}, {3, 8}},
                                                                            {{7, 8, 9}, {15, 18}},
                                                                            {{10, 11, 12}, {25, 28, 35}},
                                                                            {{13, 14, 15}, {38, 45, 48}}};
  for (const auto& [items, levels] : promises) {
    for (const int level : levels) {
      for (const int item : items) {
        // Looks at the item alone, so the chances can be tuned without touching this test.
        EXPECT_THAT(getLevelInfo(level).value().prop,
                    testing::Contains(testing::Field(&DropEntry::propID, item)))
            << level;
      }
    }
  }
}

TEST(Campaign, DropsTheSpareCopyOfEveryAdvance) {
  std::set<int> dropped;
  for (const int level : levelIds()) {
    const LevelInfo info = getLevelInfo(level).value();
    for (const DropEntry& drop : info.prop) dropped.insert(drop.propID);
  }
  for (int piece = 1; piece <= 36; ++piece) {
    const AdvanceRecipe recipe = dataProp::getEquimentUp(piece).value();
    // A recipe that leads back to its own piece marks the end of an advance chain, so it needs no
    // spare copy.
    if (recipe.afterID == piece) continue;
    // The recipe names its material by equipment id, while drops use item ids, so the id is
    // converted before the lookup.
    EXPECT_TRUE(dropped.contains(itemIdOfEquipment(recipe.material1))) << piece;
  }
}

}  // namespace
}  // namespace zenith
