// A game on its home page with the tutorial done, and short cuts to the states that the map shows.
#pragma once

#include "app/tables/dataLevel.h"
#include "support/MenuTest.h"

namespace zenith {

class HomeFixture : public MenuTest {
 protected:
  explicit HomeFixture(float height = 960) : MenuTest({.height = height}) {}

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
};

}  // namespace zenith
