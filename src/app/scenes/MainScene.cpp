#include "app/scenes/MainScene.h"

#include <fmt/core.h>

#include "app/layers/battle/MainBg.h"
#include "app/layers/battle/MainLayer.h"
#include "app/layers/battle/MainLayerUI.h"

namespace zenith {

MainScene::MainScene(MyApp& app, const rules::BattlePlan& plan) : Layer(app) {
  app.umengEvent(fmt::format("{}{}", UMENG_EVENT_ID.EVENT_LEVEL, plan.level));
  add(std::make_unique<MainBg>(app, plan.script.sceneID), 0);
  add(std::make_unique<MainLayer>(app, plan), 1);
  add(newMainLayerUI(app, plan.level), 2, kHudTag);
}

void MainScene::onEnter() { app.audioUtil.playBGMusic(GAME_SOUND.GAME_BG_0, true); }

void MainScene::onExit() {
  app.audioUtil.playBGMusic(GAME_SOUND.MENU_BG, true);
  // The battle's textures and the menus' together would take too much memory. The next scene loads its own.
  stage().resources().purge();
}

}  // namespace zenith
