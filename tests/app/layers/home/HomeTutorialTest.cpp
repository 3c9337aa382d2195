/*
 * Plays the tutorial on the home page and the map at two screen heights, since the highlight has
 * to find its target on both. setStep() chooses the stage, and a restart or a newly entered page
 * must then resume from it. follow() carries a test from arrow to arrow, while the later tests
 * disturb that path with dialogs, the back key, a second finger or a control used too early, and
 * check that the highlight gives way and comes back.
 */
#include "app/layers/home/HomeFixture.h"

namespace zenith {
namespace {

using tutorial::Step;

constexpr std::string_view kAttack = "Panel_2/Button_2";

// By the screen's height.
class HomeTutorialTest : public HomeFixture, public testing::WithParamInterface<float> {
 protected:
  // GetParam() is static, so it can be used here although the base class that offers it is
  // constructed after HomeFixture.
  HomeTutorialTest() : HomeFixture(GetParam()) {}

  void restartAt(Step step) {
    setStep(step);
    restart();
    enterHome();
  }
  // Taps what the tutorial must be pointing at, and waits for its next arrow.
  void follow(std::string_view path) {
    // A failed ASSERT leaves only this helper, not the test that called it, so later steps still
    // run and may fail as well.
    ASSERT_TRUE(pointsAt(path)) << path;
    // Taps the highlight's own target and not the named node, so a highlight in the wrong place
    // shows up in the next step.
    tap(findNode<GuideLayer>()->target().centre());
    wait(0.4);
  }
};

INSTANTIATE_TEST_SUITE_P(Heights, HomeTutorialTest, testing::Values(853, 1138));

TEST_P(HomeTutorialTest, LeadsANewPlayerIntoTheFirstBattle) {
  restartAt(Step::FirstBattle);
  EXPECT_TRUE(shows(GAME_GUIDE_TEXT.TEXT_1));
  // This button normally leads to the hangar. Here the tap only moves the tutorial on from its
  // text to the first arrow.
  tap("btn_mission");
  follow("btn_start");
  // A drag that begins on the highlighted level must not carry it away.
  drag({500, 198}, {500, 20}, 0.1);
  wait(1);
  follow("level_1");
  follow(kAttack);
  EXPECT_TRUE(stage().isChangingScene());
}

TEST_P(HomeTutorialTest, EachLaterStepResumesAfterARestart) {
  // The three steps share the way through btn_weapon and differ only in the button they point at
  // in the slot dialog.
  for (const auto& [step, button] : {std::pair{Step::Consolidate, "slot_info/Button_2"},
                                     {Step::Advance, "slot_info/Button_3"},
                                     {Step::Equip, "slot_info/Button_4"}}) {
    restartAt(step);
    follow("btn_weapon");
    follow(button);
    EXPECT_FALSE(has("slot_info"));
  }
  restartAt(Step::TreasureHunt);
  follow("btn_mode");
  EXPECT_FALSE(has("btn_start"));
}

TEST_P(HomeTutorialTest, TheMapPointsAtSomethingInSightHoweverFarThePlayerHasCome) {
  setStep(Step::Advance);
  // With one level cleared the arrow goes to the new level 2; with more it goes to level 1. After
  // 20 the map would otherwise open on level 21, so level 1 has to be brought into sight.
  for (const auto& [cleared, node] : {std::pair{1, "level_2"}, {2, "level_1"}, {20, "level_1"}}) {
    openMap(cleared);
    follow(node);
    EXPECT_TRUE(pointsAt(kAttack));
  }
  setStep(Step::Consolidate);
  openMap(1);
  follow("guanqia/Button_1");
  EXPECT_TRUE(pointsAt("btn_weapon"));
}

TEST_P(HomeTutorialTest, NoHighlightCoversADialogOrOutlivesItsTarget) {
  setStep(Step::Advance);
  setStamina(0);
  openMap(1);
  follow("level_2");
  follow(kAttack);
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_1));
  EXPECT_FALSE(isGuided());
  tapAndSettle("buchongxingdongli/Button_1");

  // This refusal leaves the briefing open.
  setStamina(kMaxEnergy);
  // The last record is level 2's, added by the refused attack above. Filling its count to the
  // limit brings up the refusal for wins.
  profile().user_data.levels.back().time = info(2).timeLimit;
  tap("level_2");
  wait(0.4);
  follow(kAttack);
  EXPECT_TRUE(shows(GAME_MSG_TEXT.TEXT_3) && isBriefingOpen());
  EXPECT_FALSE(isGuided());
  tapAndSettle("xingxingshubuzu/Button_1");
  tapAndSettle("Panel_2/Button_1");

  // Controls that are used before the highlight has come.
  for (const char* control : {"Panel_2/Button_1", "Image_22_0"}) {
    tap("level_2");
    wait(0.26);
    tap(control);
    wait(0.1);
    EXPECT_FALSE(isGuided()) << control;
    wait(kPopupSeconds);
  }
  app().enterIndexLayer();
  tap("btn_weapon");
  wait(0.22);
  tap("slot_info/Button_1");
  wait(0.1);
  EXPECT_FALSE(isGuided());
}

TEST_P(HomeTutorialTest, TheQuitDialogPutsTheTutorialAsideUntilItIsCancelled) {
  restartAt(Step::FirstBattle);
  back();
  wait(kPopupSeconds);
  EXPECT_FALSE(shows(GAME_GUIDE_TEXT.TEXT_1));
  tapAndSettle("Button_10");
  EXPECT_TRUE(shows(GAME_GUIDE_TEXT.TEXT_1));

  // Here the back key also closes the slot dialog, so cancelling has to lead back to the button
  // that opens it.
  restartAt(Step::Consolidate);
  follow("btn_weapon");
  back();
  EXPECT_FALSE(has("slot_info") || isGuided());
  wait(kPopupSeconds);
  tapAndSettle("Button_10");
  EXPECT_TRUE(pointsAt("btn_weapon"));
}

TEST_P(HomeTutorialTest, ASecondFingerOpensNoListUnderAHighlight) {
  restartAt(Step::Done);
  setStep(Step::Advance);
  // The finger with id 1 stays down on btn_task while another one changes the page. Its release
  // afterwards must not open the list.
  const engine::Touch held{1, get("btn_task").worldBounds().centre()};
  stage().touchDown(held);
  tap("btn_mission");
  stage().touchUp(held);
  EXPECT_TRUE(pointsAt("Image_8_1"));
  EXPECT_FALSE(has("renwu"));
}

TEST_P(HomeTutorialTest, AHighlightWaitsForADialogUnderWhichThePageChanged) {
  restartAt(Step::Advance);
  app().enterConsolidateScene(Slot::Body);
  tapAndSettle("btn_addvits");
  // Back changes the page while the dialog is still open above it, so the highlight for the home
  // page has to wait until the dialog is closed.
  back();
  step();
  EXPECT_FALSE(isGuided());
  tapAndSettle("xingxingshubuzu/Button_1");
  EXPECT_TRUE(pointsAt("btn_weapon"));
}

}  // namespace
}  // namespace zenith
