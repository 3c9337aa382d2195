// The base of the menus' tests: a game on its home page, with the tutorial done until a test sets a step.
#pragma once

#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/Tutorial.h"
#include "support/GameTest.h"

namespace zenith {

class MenuTest : public GameTest {
 protected:
  explicit MenuTest(const platform::HeadlessOptions& options = {}) : GameTest(options) {
    skipTutorial();
    enterHome();
  }

  bool isHome() { return has("btn_mission"); }

  void setStep(tutorial::Step step) { tutorial::advanceTo(app(), step); }
  tutorial::Step tutorialStep() { return tutorial::currentStep(app(), tutorial::Step::Done); }
  bool isGuided() { return findNode<GuideLayer>() != nullptr; }
  // The map's highlights stand a little above the centres of its nodes.
  bool pointsAt(std::string_view path) {
    const auto* guide = findNode<GuideLayer>();
    return guide && has(path) && distance(guide->target().centre(), get(path).worldBounds().centre()) < 10;
  }
};

}  // namespace zenith
