/*
 * Checks two things drawn over a battle: the countdown that follows a pause and the boss's life
 * panel. Both tests start the same calm wave and then read the scene back. The countdown is
 * sampled step by step, while the panel is driven by reports sent straight to the stage, so no
 * boss has to be fought.
 */
#include "BattleTest.h"
#include "app/sprites/BattleEvents.h"

namespace zenith {
namespace {

using testing::ElementsAre;

class HudTest : public BattleTest {
 protected:
  // The frame of the countdown's digit over the battle, or nothing.
  std::string digit() {
    // The digit is recognised by its z order among the scene's direct children. Another sprite at
    // this z would be taken for it.
    constexpr int kDigitZ = 10;
    for (Node& node : scene().children()) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      if (!sprite || node.z() != kDigitZ) continue;
      EXPECT_EQ(sprite->scale().x, 2);
      return sprite->frame()->name;
    }
    return "";
  }
};

TEST_F(HudTest, TheResumeCountsDownThreeTwoOneOverTheBattle) {
  start({endlessCalm()});
  tap(kPause);
  tap(kResume);
  EXPECT_EQ(timesHeard(GAME_SOUND.TTO_EFFECT), 1);
  std::vector<std::string> shown{digit()};
  // A frame is recorded when it differs from the last one, so the list proves the order of the
  // digits and not how long each stays. The closing empty name shows that the last digit was taken
  // away.
  for (int steps = 0; steps < 150; ++steps, step()) {
    if (digit() != shown.back()) shown.push_back(digit());
  }
  EXPECT_THAT(shown, ElementsAre("num3.png", "num2.png", "num1.png", ""));
  EXPECT_FALSE(field().isgamepause());
}

TEST_F(HudTest, TheBossPanelOpensOnlyOnAFullReportAndShowsThatFormsBar) {
  start({endlessCalm()});
  const auto report = [&](std::string_view form, int percent) {
    report::send(stage(), form, percent);
    return std::tuple{has("Panel_7"), has("ProgressBar_21"), has("ProgressBar_21_2")};
  };
  // The same kind of report has two effects: 99 leaves a closed panel closed, while 40 after a 100
  // keeps it open and changes its label.
  EXPECT_EQ(report(report::kFirstFormLife, 99), std::tuple(false, false, false));
  EXPECT_EQ(report(report::kFirstFormLife, 100), std::tuple(true, true, false));
  EXPECT_EQ(report(report::kFirstFormLife, 40), std::tuple(true, true, false));
  EXPECT_EQ(text("Label_33"), "40%");
  EXPECT_EQ(report(report::kFirstFormLife, 0), std::tuple(false, false, false));
  EXPECT_EQ(report(report::kSecondFormLife, 100), std::tuple(true, false, true));
  EXPECT_EQ(report(report::kSecondFormLife, -5), std::tuple(false, false, false));
}

}  // namespace
}  // namespace zenith
