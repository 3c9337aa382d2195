/*
 * Pins the rules for advancing a piece of equipment to its next grade: which inputs it needs,
 * which spare it uses up and which refusal comes first. The fixture makes the equipped body piece
 * ready by giving it the recipe's level and coins, so each test adds or withholds only what it is
 * about. Refusals must leave the profile exactly as it was.
 */
#include "app/rules/Advance.h"

#include "app/tables/ProfileFixture.h"
#include "platform/headless/MemoryFiles.h"

namespace zenith::rules {
namespace {

using enum AdvanceVerdict;

class AdvanceTest : public testing::Test {
 protected:
  AdvanceTest() {
    body.level = recipe.level;
    profile.increaseCoins(recipe.coins);
  }

  void addMaterials() {
    for (const ItemId id : {recipe.material2, recipe.material3, recipe.material4}) profile.addMaterial(id);
  }

  // The order of these members matters: the profile runs on the files, body refers into the
  // profile, and recipe is read from body's id. The constructor needs them all. value() throws if
  // the starting piece has no recipe.
  platform::MemoryFiles files;
  test::ProfileRun run{files};
  DataUser& profile = run.user;
  EquipRecord& body = profile.getEquipped(Slot::Body);
  const AdvanceRecipe recipe = dataProp::getEquimentUp(body.id).value();
};

TEST_F(AdvanceTest, EachOfTheFourInputsIsNeeded) {
  for (int lacking = 0; lacking < 4; ++lacking) {
    // Empties the depot, so that leftovers from the round before can't stand in for the missing
    // input. The equipped piece is not part of it.
    profile.user_data.depot = {};
    if (lacking != 0) profile.addEquipment(body.id);
    if (lacking != 1) profile.addMaterial(recipe.material2);
    if (lacking != 2) profile.addMaterial(recipe.material3);
    if (lacking != 3) profile.addMaterial(recipe.material4);
    const UserData before = profile.user_data;
    EXPECT_EQ(upgrade(profile, body, Payment::Normal), InputMissing) << lacking;
    EXPECT_EQ(profile.user_data, before);
  }
}

TEST_F(AdvanceTest, ConsumesOneOfEachInputAndTheLeastGrownSpare) {
  addMaterials();
  addMaterials();
  // Level 3 is the one to go, whatever order they were added in. Of the six materials three
  // remain.
  for (const int level : {7, 3, 12}) profile.addEquipment(body.id).level = level;

  ASSERT_EQ(upgrade(profile, body, Payment::Normal), Allowed);
  std::vector<int> levelsLeft;
  for (const EquipRecord* piece : profile.getAllBody(false)) levelsLeft.push_back(piece->level);
  EXPECT_EQ(levelsLeft, (std::vector{12, 7}));
  EXPECT_EQ(profile.getDepotMaterial().size(), 3u);
}

// Both pieces have the same id. Advancing the stored one finds no spare, since it can't feed on
// itself or on the worn one; advancing the worn one may use the stored one.
TEST_F(AdvanceTest, NeitherTheTargetNorTheEquippedPieceIsASpare) {
  addMaterials();
  EquipRecord& stored = profile.addEquipment(body.id);
  stored.level = recipe.level;
  EXPECT_EQ(upgradeble(profile, stored, Payment::Normal), InputMissing);
  EXPECT_EQ(upgradeble(profile, body, Payment::Normal), Allowed);
}

TEST_F(AdvanceTest, GradeAndLevelRuleOutBothWays) {
  // A piece of the top grade is refused as such even one level below its maximum, so the grade is
  // checked before the level.
  const struct {
    int id;
    int belowTop;
    AdvanceVerdict verdict;
  } cases[] = {{1, 1, LevelTooLow}, {3, 0, TopGrade}, {3, 1, TopGrade}, {37, 0, TopGrade}, {39, 0, TopGrade}};
  // Enough diamonds that one-key payment can't be refused for its cost.
  profile.increaseDiamond(1e6);
  for (const auto& each : cases) {
    body.id = each.id;
    body.level = dataProp::getPlayerEquip(each.id)->maxLevel - each.belowTop;
    for (const Payment payment : {Payment::Normal, Payment::OneKey}) {
      EXPECT_EQ(upgrade(profile, body, payment), each.verdict) << each.id;
    }
  }
}

}  // namespace
}  // namespace zenith::rules
