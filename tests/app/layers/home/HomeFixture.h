// A game on its home page with the tutorial done, and short cuts to the states that the map shows.
#pragma once

#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/Tutorial.h"
#include "app/tables/dataLevel.h"
#include "support/GameTest.h"

namespace zenith {

class HomeFixture : public GameTest {
 protected:
  explicit HomeFixture(float height = 960) : GameTest({.height = height}) {
    skipTutorial();
    enterHome();
  }

  static LevelInfo info(int level) { return dataLevel::getLevelInfo(level).value(); }
  static std::string nodeOf(int level) { return "level_" + std::to_string(level); }
  static int firstLevelThat(const std::function<bool(const LevelInfo&)>& matches) {
    int level = 1;
    while (!matches(info(level))) ++level;
    return level;
  }

  void openMap(int clearedLevels, int stars = 3) {
    profile().user_data.levels.assign(clearedLevels, {.star = stars});
    app().enterMapScene();
  }
  void openBriefing(int level) {
    openMap(level - 1);
    tapAndSettle(nodeOf(level));
  }
  bool isBriefingOpen() { return has("Panel_2/Label_21_0_1"); }

  void setStep(tutorial::Step step) { tutorial::advanceTo(app(), step); }
  bool isGuided() { return findNode<GuideLayer>() != nullptr; }
  bool pointsAt(std::string_view path) {
    const auto* guide = findNode<GuideLayer>();
    return guide && has(path) && distance(guide->target().centre(), get(path).worldBounds().centre()) < 10;
  }
};

}  // namespace zenith
