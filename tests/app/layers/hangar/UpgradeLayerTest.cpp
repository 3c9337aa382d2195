/*
 * Checks how the equipped body piece advances to the piece that its recipe names, paid for either
 * with coins and four inputs or with diamonds alone. The inputs go into the depot before open()
 * builds the page, while coins and diamonds are also changed with the page open. Both ways of
 * paying end in expectAdvanced(), which compares the whole record, and the refusals on the way
 * must leave the piece as it was.
 */
#include "app/layers/hangar/UpgradeLayer.h"

#include <fmt/core.h>

#include "HangarTest.h"

namespace zenith {
namespace {

using tutorial::Step;

class UpgradeLayerTest : public HangarTest {
 protected:
  UpgradeLayerTest() { body().level = recipe.level; }

  void open() { app().enterUpgradeScene(Slot::Body); }
  // The first input is a piece of equipment and the next two are materials. The fourth is left
  // out, so that a test can add it or show it as missing.
  void addAllInputsButTheLast() {
    profile().addEquipment(recipe.material1);
    profile().addMaterial(recipe.material2);
    profile().addMaterial(recipe.material3);
  }
  bool offersAdvance() { return get("Button_1").isLive() || get("Button_2").isLive() || has("Label_35"); }

  void expectAdvanced(const std::string& uuid) {
    const EquipSetting after = settingOf(recipe.afterID);
    // The uuid must survive while the id, level and attack come from the new piece. Comparing
    // whole records also proves that fields not named here, such as the experience, are back at
    // their defaults.
    EXPECT_EQ(body(), (EquipRecord{.uuid = uuid,
                                   .id = after.id,
                                   .level = after.minLevel,
                                   .attack = after.initAttack,
                                   .tag = EquipTag::Equipped}));
    EXPECT_EQ(text("Label_14_0"), after.name);
    EXPECT_EQ(text("Label_39"), GAME_MSG_TEXT.TEXT_28);
    EXPECT_EQ(profile().getTask(), (TaskProgress{.task43 = 1, .task44 = 1}));
  }

  // Members are initialised before the constructor's body runs, so the recipe is ready when its
  // level is given to the piece. It is a copy and still describes the old piece after an advance.
  const AdvanceRecipe recipe = dataProp::getEquimentUp(body().id).value();
};

TEST_F(UpgradeLayerTest, ConsumesTheInputsWhenTheCoinsJustSuffice) {
  const std::string uuid = body().uuid;
  // Experience that must be gone after the advance, or the comparison in expectAdvanced() fails.
  body().experience = 5;
  addAllInputsButTheLast();
  profile().addMaterial(recipe.material4);
  open();
  EXPECT_FALSE(has("missing"));
  EXPECT_EQ(text("Label_35_0"), std::to_string(recipe.coins));

  setCoins(recipe.coins - 1);
  // Taken after setCoins(), so that the refusal and the way to the coin exchange can be compared
  // with it field by field.
  const UserData before = profile().user_data;
  tapAndSettle("Button_2");
  EXPECT_TRUE(shows(fmt::format("Need {} coins", recipe.coins)));
  tapAndSettle("Button_1");
  tap("chongzhi/Button_1");  // Confirming has opened the coin exchange.
  EXPECT_EQ(profile().user_data, before);

  setCoins(recipe.coins);
  tap("Button_2");
  expectAdvanced(uuid);
  EXPECT_EQ(text("label_coins"), "0");
  EXPECT_EQ(depot(), Depot{});

  tapAndSettle("Image_27");
  EXPECT_TRUE(
      shows(dataProp::getProp(dataProp::getEquimentUp(body().id)->material4)->describe.substr(0, 12)));
  expectSaved();
}

TEST_F(UpgradeLayerTest, OneKeyNeedsOnlyItsDiamonds) {
  const std::string uuid = body().uuid;
  const int price = settingOf(body().id).onekeyUpdradeDiamond;
  addAllInputsButTheLast();
  // The inputs and the single coin must still be there after the purchase with diamonds.
  const Depot stock = depot();
  setCoins(1);
  open();
  EXPECT_TRUE(has("Image_27/missing"));
  EXPECT_FALSE(has("Image_27_0/missing") || has("Image_27_1/missing"));
  tap("Button_2");
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_29));

  setDiamonds(price - 1);
  tapAndSettle("Button_1");
  EXPECT_TRUE(shows(fmt::format("Need {} diamonds", price)));
  tapAndSettle("Button_1");
  EXPECT_EQ(body().id, recipe.id);

  setDiamonds(price);
  tap("Button_1");
  expectAdvanced(uuid);
  EXPECT_EQ(text("label_diamonds"), "0");
  EXPECT_EQ(profile().getCoins(), 1);
  EXPECT_EQ(depot(), stock);
  expectSaved();
}

TEST_F(UpgradeLayerTest, SaysWhyAPickedPieceCannotAdvance) {
  // Piece 4 has a successor, so the page names 5 as the result. For 3 and 37 it names the piece
  // itself and gives the other tip.
  const struct {
    int id;
    int shownAfter;
    std::string_view tip;
  } cases[] = {{4, 5, GAME_MSG_TEXT.TEXT_28}, {3, 3, GAME_MSG_TEXT.TEXT_27}, {37, 37, GAME_MSG_TEXT.TEXT_27}};
  open();
  for (const auto& each : cases) {
    pick(profile().addEquipment(each.id));
    EXPECT_EQ(text("Label_39"), each.tip);
    EXPECT_EQ(text("Label_14"), settingOf(each.shownAfter).name);
    EXPECT_FALSE(offersAdvance());
  }
  // Going back to the first piece, which has the recipe's level, must bring the offers back after
  // three refusals.
  pick(body());
  EXPECT_TRUE(offersAdvance());
}

TEST_F(UpgradeLayerTest, TheTutorialsPressAdvancesNothing) {
  addAllInputsButTheLast();
  profile().addMaterial(recipe.material4);
  setCoins(recipe.coins);
  // In the second round the level, inputs and coins all suffice, so only the tutorial keeps the
  // press from advancing the piece. The step is set anew in each round because the press moves it
  // on.
  for (const int level : {1, recipe.level}) {
    body().level = level;
    setStep(Step::Advance);
    open();
    EXPECT_TRUE(shows(GAME_GUIDE_TEXT.TEXT_6));
    tap(app().display.centre);
    EXPECT_TRUE(pointsAt("Button_2"));
    tap("Button_2");
    EXPECT_EQ(tutorialStep(), Step::TreasureHunt);
    EXPECT_EQ(body().id, recipe.id);
    EXPECT_TRUE(shows(GAME_GUIDE_TEXT.TEXT_7));
    tap(app().display.centre);
    EXPECT_TRUE(isHome());
  }
}

TEST_F(UpgradeLayerTest, TheBackKeyTakesThePickerAndTheTutorialWithThePage) {
  open();
  tap("Image_17");
  back();
  EXPECT_TRUE(isHome());
  EXPECT_FALSE(has("equipment_list"));

  setStep(Step::Advance);
  open();
  back();
  EXPECT_FALSE(shows(GAME_GUIDE_TEXT.TEXT_6));
  EXPECT_EQ(tutorialStep(), Step::Advance);
}

}  // namespace
}  // namespace zenith
