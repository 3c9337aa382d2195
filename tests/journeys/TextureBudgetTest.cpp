// The textures that are loaded at one time, on the tour that piles up the most.
#include <map>

#include "app/layers/guide/Tutorial.h"
#include "app/layers/home/LevelInfoUI.h"
#include "app/tables/dataBoss.h"
#include "app/tables/dataLevel.h"
#include "support/GameTest.h"

namespace zenith {
namespace {

constexpr std::size_t kBudgetBytes = 128'000'000;

// Tours the menus and battles with one level for each boss family and each scene, and compares the
// highest texture use of the whole tour with the budget.
class TextureBudgetTest : public GameTest {
 protected:
  TextureBudgetTest() {
    for (int level = 1; level <= dataLevel::getLevelCnt(); ++level) {
      const LevelScript script = dataLevel::getLevel(level).value();
      if (!dataLevel::getLevelInfo(level).value().bossTexture) continue;
      // Later levels overwrite earlier ones, so each map keeps the highest level with a boss
      // texture for its key.
      levelOfFamily[bossFamily(script.bossID())] = level;
      levelOfScene[script.sceneID] = level;
    }
    skipTutorial();
    // All levels but the last have been won with three stars, and the last has no record.
    profile().user_data.levels.assign(dataLevel::getLevelCnt() - 1, {.star = 3});
    setDiamonds(1'000'000);
  }

  void visitEveryMenu() {
    for (const auto& [button, close] : {std::pair{"btn_task", "renwu/Button_1"},
                                        {"btn_shop", "shangcheng/Button_1"},
                                        {"btn_addcoins", "chongzhi/Button_1"}}) {
      tapAndSettle(button);
      tapAndSettle(close);
    }
    app().enterLotteryScene();
    tap("treasure_hunt/Button_1");
    wait(8);
    app().enterDepotScene();
    tapAndSettle("depot/Button_8");
    // Each series of fighters has a shield of its own.
    for (const int body : {7, 4, 1}) {
      profile().getEquipped(Slot::Body).id = body;
      app().enterPlaneScene();
      wait(1);
    }
    app().enterUpgradeScene(Slot::Body);
    app().enterMapScene();
    for (const auto& [family, level] : levelOfFamily) {
      scene().add(LevelInfoUI::newBossLevelInfoLayer(app(), level));
      wait(kPopupSeconds);
      tapAndSettle("bossguanqiaxinxi/Button_1");
    }
    app().enterPlaneShowScene(MyApp::ShowcaseStart::LastFighter);
    wait(1);
    app().enterConsolidateScene(Slot::Body);
    tutorial::say(app(), scene(), {.text = "Its pictures count too."}, [] {});
    tap(Vec2{});
  }

  // The loading screen loads all that a battle can show, so it need not be fought.
  void flyAndComeHome(int level, const Homecoming& homecoming) {
    app().enterLoadingScene(level, 0);
    // Waiting for the battle's display makes sure that the loading screen is done before the level
    // is left again.
    waitFor("battle_hud");
    wait(1);
    app().enterIndexScene(homecoming);
    waitFor("bar_top");
  }

  void runLowOnMemory() {
    app().OnMemoryWarning();
    enterHome();
  }

  std::map<int, int> levelOfFamily;
  std::map<int, int> levelOfScene;
};

TEST_F(TextureBudgetTest, NoTourLoadsMore) {
  // A family without a level would be left out of the tour, and its textures out of the count.
  ASSERT_EQ(levelOfFamily.size(), kBossFamilies);
  enterHome();
  visitEveryMenu();
  for (const auto& [scene, level] : levelOfScene) {
    // Scene 3 gives 3 % 2 * 100 = 100 hp and scene 4 gives 0, so the tour comes home both with and
    // without hp left.
    flyAndComeHome(level, BattleResult{.hp = scene % 2 * 100.0, .id = level});
    visitEveryMenu();
    // The menus are visited straight after the battle and again after the memory warning, as
    // either visit may bring the peak.
    runLowOnMemory();
    visitEveryMenu();
  }
  // The figure goes into the test report even when the budget is kept. The peak covers the whole
  // test, so one check at the end is enough.
  RecordProperty("peakBytes", std::to_string(device.graphics.textureUsage().peakBytes));
  EXPECT_LE(device.graphics.textureUsage().peakBytes, kBudgetBytes);
}

}  // namespace
}  // namespace zenith
