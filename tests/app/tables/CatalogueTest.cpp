// Walks the tables of equipment, items, weapons and tasks, follows every reference, and pins the rows that
// are made by rule.
#include <gmock/gmock.h>

#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataTask.h"
#include "configofgame.h"

namespace zenith {
namespace {

using testing::ElementsAre;

// An id without a row makes value() throw, so a gap in the table fails the calling test instead of
// passing on an empty setting.
EquipSetting piece(int id) { return dataProp::getPlayerEquip(id).value(); }

// Kinds count from 1 and the array from 0, hence the minus one. The array has to keep the order
// body, weapon, wingman, armour; at() throws for a kind outside 1 to 4.
const IconList& iconsOf(EquipKind kind) {
  constexpr std::array kLists{&EQUIMENT_PLANE_IMG, &EQUIMENT_WEAPON_IMG, &EQUIMENT_WINGMAN_IMG,
                              &EQUIMENT_ARMOR_IMG};
  return *kLists.at(static_cast<int>(kind) - 1);
}

// A piece without a weapon is armour. For the others the first level alone decides between beam
// and bullets, so a weapon that changed from one to the other at a later level would be judged by
// its start.
bool suits(SkillFamily family, const std::optional<WeaponLevels>& weapon) {
  if (!weapon) return family == SkillFamily::Avoid || family == SkillFamily::Courage;
  if (weapon->front().laser) return family == SkillFamily::Sharp;
  return family == SkillFamily::Crit || family == SkillFamily::Bounce;
}

TEST(Catalogue, EveryPieceHasItsOwnNameAnIconLevelCostsAndASkillThatWorksOnIt) {
  std::set<std::string_view> names;
  for (int id = 1; id <= kEquipmentCount; ++id) {
    SCOPED_TRACE(id);
    const EquipSetting setting = piece(id);
    const auto weapon = dataPlayer::getWeapon(id);
    EXPECT_TRUE(names.insert(setting.name).second);
    // Ids run in blocks of nine that cycle through the four kinds: id 14 gives 13 / 9 = 1, so kind
    // 2, a weapon, and id 39 gives 38 / 9 = 4, which wraps round to kind 1, a body.
    EXPECT_EQ(static_cast<int>(setting.kind), (id - 1) / 9 % 4 + 1);
    EXPECT_NE(iconsOf(setting.kind)[setting.icontype], "");
    EXPECT_EQ(weapon.has_value(), setting.kind != EquipKind::Armor);
    // Skill 0 means no skill and has no row, so it must be ruled out before value() is called on
    // the lookup.
    EXPECT_TRUE(setting.skillId == 0 || suits(dataPlayer::getSkill(setting.skillId).value().family, weapon));
    for (int level = setting.minLevel; level <= setting.maxLevel; ++level) {
      const UpgradeStep step = dataProp::getUpgrade(level).value();
      EXPECT_GT(step.price(setting.quality), 0);
      // The last level has a price to check but no successor to compare with. For a piece that
      // ends at level 100 the next lookup would be empty, and reading through it would be
      // undefined.
      if (level == setting.maxLevel) continue;
      EXPECT_LT(step.experience(setting.quality),
                dataProp::getUpgrade(level + 1)->experience(setting.quality));
    }
  }
}

TEST(Catalogue, FixedPiecesAndRecipes) {
  constexpr std::string_view kStarlight =
      "From the future Super new Science and Technology \n Starlight  Aircraft";
  constexpr std::string_view kGlory = "From the future Super new Science and Technology \n glory Aircraft";
  const std::vector<EquipSetting> rows{
      {1, "Dawn Star", kStarlight, EquipKind::Body, 1, 1, 1, 1, 20, 160, 8.42, 200, 200, 200, 500, 200, 0},
      {2, "Bright Star", "From the future Super new Science and Technology Starlight  Aircraft",
       EquipKind::Body, 1, 1, 2, 20, 40, 340, 13, 2000, 5000, 500, 500, 200, 0},
      {3, "Star of Hope", kStarlight, EquipKind::Body, 1, 1, 3, 40, 60, 620, 18, 10000, 10000, 1000, 500, 200,
       0},
      {4, "Brilliant Glory", kGlory, EquipKind::Body, 2, 2, 2, 20, 40, 414, 11.28, 2000, 1000, 400, 500, 200,
       1},
      {5, "Doomsday Glory", kGlory, EquipKind::Body, 2, 2, 3, 40, 60, 660, 18, 10000, 10000, 1000, 500, 200,
       2},
      {39, "Fire God", "From the future Super new Science and Technology \n Fire  Aircraft", EquipKind::Body,
       4, 4, 5, 80, 100, 1580, 29, 50000, 50000, 5000, 500, 200, 6},
  };
  // Puts the members into a tuple so that one comparison covers them all. The expected rows give
  // no value for shootFrequence, which is therefore compared with its default.
  const auto fields = [](const EquipSetting& row) {
    return std::tuple(row.id, row.name, row.describe, row.kind, row.type, row.icontype, row.quality,
                      row.minLevel, row.maxLevel, row.initAttack, row.growthAttack, row.experience, row.sell,
                      row.pay, row.onekeyUpdradeDiamond, row.onekeyConsolidateDiamond, row.skillId,
                      row.shootFrequence);
  };
  for (const EquipSetting& row : rows) EXPECT_EQ(fields(piece(row.id)), fields(row)) << row.id;
  // A new player's weapon, wingman and armour.
  EXPECT_THAT((std::array{piece(10).initAttack, piece(19).initAttack, piece(28).initAttack}),
              ElementsAre(240, 240, 1600));

  const auto recipe = [](int id) {
    const AdvanceRecipe row = dataProp::getEquimentUp(id).value();
    return std::tuple(row.level, row.afterID, row.material1, row.material2, row.material3, row.material4,
                      row.coins, row.diamond);
  };
  // Piece 1 turns into piece 2 at level 20, the level at which piece 2 starts. Piece 3 ends its
  // line, so its recipe leads back to itself.
  EXPECT_EQ(recipe(1), std::tuple(20, 2, 1, 4, 5, 6, 2000, 0));
  EXPECT_EQ(recipe(3), std::tuple(60, 3, 3, 7, 8, 9, 10000, 0));
}

TEST(Catalogue, AnAdvanceLeadsToAStrongerPieceForMaterialsOfItsGrade) {
  for (int id = 1; id <= 36; ++id) {
    SCOPED_TRACE(id);
    const AdvanceRecipe recipe = dataProp::getEquimentUp(id).value();
    const EquipSetting before = piece(id);
    const EquipSetting after = piece(recipe.afterID);
    // Counts up inside the loop below, so the three materials must be of types 1, 2 and 3 in just
    // that order.
    int type = 0;
    for (const ItemId material : {recipe.material2, recipe.material3, recipe.material4}) {
      EXPECT_TRUE(isMaterial(material));
      EXPECT_EQ(dataProp::getProp(material).value().quality, after.quality);
      EXPECT_EQ(dataProp::getProp(material).value().type, ++type);
    }
    // Pieces advance in threes, such as 1 to 2 to 3, and each third one names itself. For those
    // the comparisons after the next line would set a piece against itself and fail, so they are
    // skipped.
    EXPECT_EQ(recipe.afterID == id, id % 3 == 0);
    if (recipe.afterID == id) continue;
    EXPECT_EQ(after.kind, before.kind);
    EXPECT_EQ(after.minLevel, recipe.level);
    // Advancing must pay off even for a piece at its top level: piece 1 reaches 160 + 19 * 8.42 =
    // 319.98 at level 20, and piece 2 starts with 340.
    EXPECT_GT(after.initAttack, equipAttack(before, before.maxLevel));
  }
  EXPECT_EQ(dataProp::getEquimentUp(8)->coins, 30000);
  EXPECT_EQ(dataProp::getEquimentUp(31)->coins, 4000);
}

TEST(Catalogue, TheShopAndTheTreasureHuntOfferRealPieces) {
  for (int row = 1; row <= 10; ++row) {
    const ShopEntry entry = dataProp::getShop(row).value();
    EXPECT_TRUE(dataProp::getPlayerEquip(equipmentIdOf(entry.goodsID))) << row;
    // The two answers must differ, so an entry is priced in diamonds or in coins, not in both and
    // not in neither.
    EXPECT_NE(entry.diamond > 0, entry.coins > 0) << row;
  }

  const LotteryPrizes prizes = dataProp::getLottery();
  std::set<int> drawn;
  // A draw has two stages, first a grade and then a prize within it. The shares of the grades must
  // add up to 1, and so must those of the prizes in each grade.
  double gradeShares = 0;
  for (const LotteryGrade& grade : dataProp::getLottery2()) {
    gradeShares += grade.probability;
    double shares = 0;
    for (const LotteryPrize& prize : prizes.at(grade.quality)) {
      EXPECT_EQ(piece(prize.id).quality, grade.quality) << prize.id;
      drawn.insert(prize.id);
      shares += prize.probability;
    }
    EXPECT_NEAR(shares, 1, 1e-9);
  }
  EXPECT_NEAR(gradeShares, 1, 1e-9);
  // The set drops repeats, so this counts different pieces, not table entries.
  EXPECT_EQ(drawn.size(), 32);
}

// Most of these keys lie just outside a table, so a row added at its end has to move the bound
// here too.
TEST(Catalogue, KeysWithoutARowGiveNothing) {
  for (const int id : {-1, 0, 40}) EXPECT_FALSE(dataProp::getPlayerEquip(id));
  for (const int id : {0, 31, 99, 102}) EXPECT_FALSE(dataProp::getProp(id));
  EXPECT_EQ(dataProp::getProp(kBombItem).value().name, "Nuclear");
  EXPECT_FALSE(dataProp::getUpgrade(101));
  EXPECT_FALSE(dataProp::getEquimentUp(37));
  EXPECT_FALSE(dataProp::getShop(11));
  EXPECT_FALSE(dataProp::getReward(8));
  EXPECT_EQ(dataProp::getReward(R_HP_UP).value().addHP, 0.25);
  EXPECT_FALSE(dataPlayer::getSkill(0));
  EXPECT_FALSE(dataTask::getTask1(52));
  EXPECT_FALSE(dataTask::getTask2(152));
  EXPECT_FALSE(dataTask::getTask3(211));
  EXPECT_FALSE(dataTask::getTask5(604));
}

TEST(Weapons, EveryLauncherAndBeamIsUsedOnceAndEachLevelIsRatedForWhatItFires) {
  // Launchers whose written rate is not worked out from their timing. Number 132, for example, is
  // written as 40 bullets a second but fires 4 * 60 / 7 = 34.29, a ratio of 1.167, which is why
  // these get a tolerance of 0.17.
  const std::set<int> kRatedByHand{78, 131, 132, 133};
  int launchers = 0;
  int beams = 0;
  for (int id = 1; id <= kEquipmentCount; ++id) {
    const auto weapon = dataPlayer::getWeapon(id);
    if (!weapon) continue;
    SCOPED_TRACE(id);
    double previousRate = 0;
    for (const WeaponLevel& level : *weapon) {
      // A level has either a beam or launchers. This has to be an ASSERT, because the code below
      // reads the first launcher and must not go on with an empty list.
      ASSERT_NE(level.laser.has_value(), !level.launchers.empty());
      if (level.laser) {
        EXPECT_EQ(level.laser->id, ++beams);
        EXPECT_EQ(level.bulletQuantity, 60);
        continue;
      }
      double rate = 0;
      for (const Launcher& launcher : level.launchers) {
        // The running count doubles as the expected id, so launchers must be numbered without gaps
        // in the order of piece, level and position.
        EXPECT_EQ(launcher.id, ++launchers);
        rate += launcher.bulletsPerSecond();
      }
      EXPECT_NEAR(level.bulletQuantity / rate, 1, kRatedByHand.contains(level.launchers[0].id) ? 0.17 : 1e-9);
      // The previous rate starts at 0 for each piece, so the first level must fire something and
      // each later one must fire faster.
      EXPECT_GT(rate, previousRate);
      previousRate = rate;
    }
  }
  EXPECT_EQ(launchers, 174);
  EXPECT_EQ(beams, 30);
}

TEST(Weapons, FixedLaunchers) {
  using enum FormationShape;
  // x, y, angle, start time, first wait, period, shots and rest of a burst
  using Timing = std::tuple<float, float, float, int, int, int, int, int>;
  // shape, quantity, angle, interval, radius, distance
  using Formation = std::tuple<FormationShape, int, float, float, float, float>;
  // texture, frames, scale, speeds and acceleration
  using Look = std::tuple<std::string_view, int, float, float, float, float, float>;
  struct Row {
    int equipment, level, index;  // where it is fired
    int id;
    Timing timing;
    Formation formation;
    bool isDisperse;
    double bulletQuantity;
    Look look;
    bool isSeek;
  };
  // clang-format off
  const std::vector<Row> rows{
      {14, 1, 0, 78, {0, -50, 0, 60, 0, 60, 0, 0}, {Circle, 6, 0, 0, 30, 0}, true, 6,
       {"ff5", 2, 0.7F, 0.7F, 3, 17, 0.466666666667F}, true},
      {21, 4, 0, 131, {0, 0, 0, 7, 0, 7, 3, 12}, {Fan, 4, 12, 10, 10, 0}, true, 27.27272727,
       {"z203", 0, 0.4F, 0.4F, 20, 20, 0}, false},
      {21, 5, 0, 132, {0, 0, 0, 6, 0, 6, 0, 0}, {Fan, 4, 12, 10, 10, 0}, true, 40,
       {"zb203", 0, 0.3F, 0.4F, 25, 25, 0}, false},
      {25, 1, 0, 133, {0, -50, 0, 6, 0, 6, 2, 60}, {LineAlong, 1, 0, 10, 0, 0}, false, 1.818181818,
       {"z401", 3, 1, 1, 15, 15, 0}, true},
      {38, 5, 4, 165, {30, 0, 10, 6, 0, 6, 0, 0}, {LineAcross, 1, 0, 0, 0, 0}, false, 10,
       {"jt45", 0, 0.6F, 0.8F, 30, 30, 0}, false},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    // Copies the launcher, since the looked-up weapon is a temporary that is gone after this
    // statement. Levels in the rows count from 1, positions from 0.
    const Launcher l = dataPlayer::getWeapon(row.equipment).value().at(row.level - 1).launchers.at(row.index);
    const BulletQueue& q = l.bulletQueue;
    const BulletType& b = l.bulletType;
    EXPECT_EQ(l.id, row.id);
    // A missing burst is read as two zeros, so a row that ends in 0, 0 stands for steady fire.
    EXPECT_EQ(std::tuple(l.x, l.y, l.angle, l.startTime(), l.shootFirstTime, l.shootFrequence,
                         l.burst ? l.burst->shootQuantity : 0, l.burst ? l.burst->shootResumeTime : 0),
              row.timing);
    EXPECT_EQ(std::tuple(q.shape, q.quantity, q.angle, q.interval, q.radius, q.distance), row.formation);
    EXPECT_EQ(l.isDisperse, row.isDisperse);
    EXPECT_EQ(l.bulletQuantity, row.bulletQuantity);
    EXPECT_EQ(std::tuple(b.texture, b.quantity.value_or(0), b.scaleX, b.scaleY, b.initRate, b.rate, b.acc),
              row.look);
    EXPECT_EQ(std::tuple(b.attack, b.hp, b.delay, b.isSeek, b.bulletTrace.has_value()),
              std::tuple(50.0, BulletHp::Bursts, 0, row.isSeek, false));
    EXPECT_FALSE(l.isLock || l.shootWait || l.disperseDelay != 0 || l.isEfficacy);
  }
}

TEST(Weapons, TheRealRateCountsTheTickOfEachShotAndOfEachRest) {
  // Two shots 7 ticks apart, then 62 ticks to the next burst.
  const Launcher salvo = dataPlayer::getWingman(25).value()[0].launchers.at(0);
  // The written period is 6 and the written rest 60. A period takes one tick more than written and
  // a rest two, which gives 7 + 62 = 69.
  EXPECT_DOUBLE_EQ(salvo.bulletsPerSecond(), 2 * 60.0 / 69);
  // Four rays every 7 ticks.
  const Launcher stream = dataPlayer::getWingman(21).value()[4].launchers.at(0);
  EXPECT_DOUBLE_EQ(stream.bulletsPerSecond(), 4 * 60.0 / 7);
}

TEST(Tasks, StageTasksNameTheirLevelAndPayByItsKind) {
  EXPECT_EQ(dataTask::getTask1(21).value().describe, "Finish the stage 21     reward:3000 coins");
  EXPECT_THAT((std::array{dataTask::getTask1(21)->coins, dataTask::getTask1(48)->coins,
                          dataTask::getTask1(50)->coins}),
              ElementsAre(3000, 1000, 500));
  // Ids in this table are the stage number plus 100.
  const TaskSetting last = dataTask::getTask2(151).value();
  EXPECT_EQ(last.describe, "Finish the stage 51 in 3 star\nreward:20 diamonds");
  EXPECT_EQ(last.level, 51);
  EXPECT_EQ(last.star, 3);
}

TEST(Texts, ThoseThatSelectADialogsBehaviourAllDiffer) {
  const auto& m = GAME_MSG_TEXT;
  // A multiset keeps repeats, so two equal texts show up as a count of 2; a plain set would hide
  // the clash.
  const std::multiset<std::string_view> selectors{
      m.TEXT_1,  m.TEXT_4,  m.TEXT_5,       m.TEXT_14,      m.TEXT_16,      m.TEXT_17, m.TEXT_34,
      m.TEXT_20, m.TEXT_36, GAME_TEXT.LJFH, GAME_TEXT.LJGM, GAME_TEXT.LJTS, "boom",    "protect"};
  for (const std::string_view text : selectors) EXPECT_EQ(selectors.count(text), 1) << text;
}

}  // namespace
}  // namespace zenith
