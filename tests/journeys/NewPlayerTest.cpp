// A first run, played by touching only what the tutorial highlights.
#include "app/layers/guide/Tutorial.h"
#include "pilot/Pilot.h"
#include "soak/Controls.h"
#include "support/GameTest.h"

namespace zenith {
namespace {

using tutorial::Step;

// Plays the game at the screen height given by the parameter. followUntil does the playing, and
// steps gathers the tutorial's steps in the order in which they come up.
class NewPlayerTest : public GameTest, public testing::WithParamInterface<float> {
 protected:
  NewPlayerTest() : GameTest({.height = GetParam()}) { enterHome(); }

  Step tutorialStep() { return tutorial::currentStep(app(), Step::FirstBattle); }

  // The tutorial never leaves the player without a lead for long.
  void followUntil(const std::function<bool()>& hasArrived) {
    // A lead is one tap or one battle, and a tutorial that has not arrived after 80 of them counts
    // as stuck.
    constexpr int kMostLeads = 80;
    for (int lead = 0; !hasArrived(); ++lead) {
      if (lead == kMostLeads) throw std::runtime_error("the tutorial goes round in circles");
      waitUntil([this] { return soak::guidedPoint(*this) || soak::isInFlight(*this); }, 10);
      // A highlighted point goes before the battle, so that it is followed in flight too.
      if (const auto point = soak::guidedPoint(*this)) {
        tap(*point);
        wait(0.5);
      } else {
        pilot::fight(*this);
      }
      // Only a change is recorded, so a step is listed once however many leads it takes.
      if (steps.back() != tutorialStep()) steps.push_back(tutorialStep());
    }
  }

  std::vector<Step> steps{Step::FirstBattle};
};

INSTANTIATE_TEST_SUITE_P(Heights, NewPlayerTest, testing::Values(853, 960, 1138));

TEST_P(NewPlayerTest, TheTutorialLeadsThroughAFirstWinAndItsUnlockToItsEnd) {
  followUntil([this] { return has("chenggo"); });
  followUntil([this] { return has("guanqia"); });
  EXPECT_GT(profile().findLevel(1)->star, 0);
  // The unlock is played only after the screen is up, so its sound must come later, and once.
  EXPECT_EQ(timesHeard(GAME_SOUND.LEVEL_UNLOCK_EFFECT), 0);
  waitUntil([this] { return timesHeard(GAME_SOUND.LEVEL_UNLOCK_EFFECT) == 1; }, 5);
  EXPECT_FALSE(profile().getIsFirstPass());

  followUntil([this] { return tutorialStep() == Step::Done; });
  EXPECT_THAT(steps, testing::ElementsAre(Step::FirstBattle, Step::Consolidate, Step::Advance,
                                          Step::TreasureHunt, Step::Equip, Step::Done));
  EXPECT_EQ(timesHeard(GAME_SOUND.CONSOLIDATE_EFFECT), 1);
  EXPECT_EQ(timesHeard(GAME_SOUND.OPEN_TRANSFORM_EFFECT), 1);
  EXPECT_TRUE(has("equipment_list"));
  EXPECT_FALSE(soak::guidedPoint(*this));

  // The finished tutorial must have been saved to survive the restart. The wait below gives one
  // that starts over the time to highlight something.
  restart();
  enterHome();
  wait(1);
  EXPECT_EQ(tutorialStep(), Step::Done);
  EXPECT_FALSE(soak::guidedPoint(*this));
}

}  // namespace
}  // namespace zenith
