/*
 * Checks the briefing that a tap on a level's node opens over the map: what it shows, in which
 * order the attack button refuses, and when the change to the battle begins. The state is built in
 * the profile first, since openMap() replaces the level records and openBriefing() relies on that
 * to make the wanted node available. Where a test needs an enemy above the player's strength, it
 * looks one up in the level table instead of fixing a number.
 */
#include <fmt/core.h>

#include "app/layers/common/ItemInfo.h"
#include "app/layers/home/HomeFixture.h"
#include "app/rules/Attack.h"
#include "app/sprites/Boss.h"

namespace zenith {
namespace {

constexpr std::string_view kAttack = "Panel_2/Button_2";
constexpr std::string_view kOfferClose = "buchongxingdongli/Button_1";
constexpr std::string_view kOfferConfirm = "buchongxingdongli/Button_3";

class BriefingTest : public HomeFixture {
 protected:
  // Finds the first level of the wanted kind whose enemy outdoes the player's present combat
  // power. The search has no bound of its own, so such a level must exist.
  int strongerLevel(bool isBoss) {
    return firstLevelThat([&](const LevelInfo& level) {
      return level.bossTexture.has_value() == isBoss && level.enemyPower > profile().getCombatPower();
    });
  }
};

TEST_F(BriefingTest, ShowsTheLevelAndStartsItWithoutSpending) {
  const LevelInfo level = info(1);
  openBriefing(1);
  EXPECT_EQ(text("Label_21_0_1"), std::to_string(level.enemyPower));
  EXPECT_EQ(text("Label_21_0_2"), std::to_string(level.engine));
  // Nothing is used up yet, so the count left equals the limit: a limit of 3 would read "3/3".
  EXPECT_EQ(text("Label_21_0"), fmt::format("{0}/{0}", level.timeLimit));
  EXPECT_TRUE(shows(level.information));

  const std::vector<ItemId> drops = rules::shownDrops(level.prop, device.log);
  EXPECT_EQ(has("Image_22"), drops.size() == 4);
  tapAndSettle("Image_22_0");
  EXPECT_TRUE(shows(itemInfoOf(drops.front()).name));
  tapAndSettle("Image_12/Button_1");

  tap(kAttack);
  EXPECT_TRUE(stage().isChangingScene());
  // The restart comes before any battle. It shows that the attack has saved a blank record for the
  // level but has taken no energy.
  restart();
  EXPECT_THAT(profile().getLevels(), testing::ElementsAre(LevelRecord{}));
  EXPECT_EQ(profile().getEnergy(), kMaxEnergy);
}

TEST_F(BriefingTest, AttackRefusesForStaminaThenWinsThenPowerThenDepot) {
  const LevelInfo level = info(strongerLevel(false));
  // Stamina one below the cost, a full depot and a stronger enemy are all present at once, and
  // used-up wins join them below. Each obstacle is lifted in turn, so the message shown proves
  // which check comes first.
  setStamina(level.engine - 1);
  profile().user_data.depotCapacity = profile().getPropCount();
  openBriefing(level.id);
  tapAndSettle(kAttack);
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_1));
  EXPECT_FALSE(isBriefingOpen());
  // Even a refused attack adds the level's record. The next step needs it, because it writes to
  // the last record in the list.
  ASSERT_TRUE(profile().findLevel(level.id));

  profile().user_data.levels.back().time = level.timeLimit;
  tapAndSettle(kOfferConfirm);
  tapAndSettle(nodeOf(level.id));
  EXPECT_EQ(text("Label_21_0"), fmt::format("0/{}", level.timeLimit));
  tapAndSettle(kAttack);
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_3));
  tapAndSettle("xingxingshubuzu/Button_1");

  // The refusal for wins has left the briefing open, so the attack can be pressed again at once.
  profile().freshLevelTime();
  tapAndSettle(kAttack);
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_5));
  EXPECT_FALSE(isBriefingOpen());
  // Accepting the weaker power does not skip the depot, which is checked last.
  tapAndSettle(kOfferConfirm);
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_4));
  EXPECT_FALSE(stage().isChangingScene());
  tapAndSettle(kOfferClose);

  profile().increaseDepotMaxCapacity();
  tapAndSettle(nodeOf(level.id));
  tapAndSettle(kAttack);
  // Closing the warning is not consent, so the next attempt has to be warned again before it can
  // be confirmed.
  tapAndSettle(kOfferClose);
  tapAndSettle(nodeOf(level.id));
  tapAndSettle(kAttack);
  tap(kOfferConfirm);
  EXPECT_TRUE(stage().isChangingScene());
}

TEST_F(BriefingTest, AStrongerBossPulsesAndWarnsAgainInSilence) {
  openMap(strongerLevel(true) - 1);
  tap(nodeOf(strongerLevel(true)));
  step();
  const ui::Widget& power = get("Label_21_0_1");
  // The step counts add up. The shade climbs by 5 a step, so 51 steps give 255; it holds there for
  // one step, falls to 250, reaches 0 after 50 more, holds for one step and climbs to 5.
  for (const auto& [steps, shade] :
       {std::pair{0, 0}, {51, 255}, {1, 255}, {1, 250}, {50, 0}, {1, 0}, {1, 5}}) {
    step(steps);
    EXPECT_EQ(power.color().g, shade);
  }

  // The second round proves that the warning is not remembered. Unlike an ordinary level's, this
  // briefing stays open beneath it.
  for (int i = 0; i < 2; ++i) {
    const auto clicks = timesHeard(GAME_SOUND.TOUCH_EFFECT);
    tapAndSettle(kAttack);
    EXPECT_EQ(timesHeard(GAME_SOUND.TOUCH_EFFECT), clicks);
    EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_5) && isBriefingOpen());
    tapAndSettle(kOfferClose);
  }
}

TEST_F(BriefingTest, ABossBriefingStaysOverTheHangarExceptInTheTutorial) {
  for (const bool inTutorial : {true, false}) {
    setStep(tutorial::Step::Done);
    openMap(strongerLevel(true) - 1);
    // Set after openMap(), so that the map itself still opens with the tutorial done.
    if (inTutorial) setStep(tutorial::Step::Equip);
    tapAndSettle(nodeOf(strongerLevel(true)));
    tapAndSettle(kAttack);
    tapAndSettle("buchongxingdongli/Button_2");
    EXPECT_TRUE(has("hangar"));
    EXPECT_EQ(isBriefingOpen(), !inTutorial);
  }
}

TEST_F(BriefingTest, EveryLevelHasItsBriefingAndEveryBossLevelItsBoss) {
  for (int level = 1; level <= dataLevel::getLevelCnt(); ++level) {
    SCOPED_TRACE(level);
    openBriefing(level);
    EXPECT_EQ(text("Label_5"), info(level).name);
    const Boss* boss = findNode<Boss>();
    ASSERT_EQ(boss != nullptr, info(level).bossTexture.has_value());
    if (boss) {
      // The boss is given 1.5 seconds to move before its position is checked against the frame.
      wait(1.5);
      EXPECT_TRUE(get("Image_3").worldBounds().contains(boss->worldPosition()));
    }
    tapAndSettle("Panel_2/Button_1");
  }
}

}  // namespace
}  // namespace zenith
