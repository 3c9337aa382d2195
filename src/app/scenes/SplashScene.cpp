/*
 * Shows the title pictures at once but keeps the pulsing prompt hidden. Entering starts a sheet
 * loader half a second later; its report reveals the prompt and installs the touch listener, so an
 * earlier touch cannot open the index scene before the sheets are in.
 */
#include "app/scenes/SplashScene.h"

#include "app/scenes/SheetLoader.h"
#include "engine/ui/Image.h"

namespace zenith {
namespace {

constexpr std::string_view kPromptImage = "res/bg/splashStart.png";

}  // namespace

SplashScene::SplashScene(MyApp& app) : Layer(app), prompt_(emplace<ui::Image>(kPromptImage)) {
  app.audioUtil.playBGMusic(GAME_SOUND.MENU_BG, true);
  // Anchored at the middle of its top edge, the picture hangs from the top of the screen, and z -1
  // puts it behind the title.
  add(display.newSprite(GAME_IMAGE.SPLASH_IMAGE, {display.cx, display.height}), -1).setAnchor({0.5f, 1});
  add(display.newSprite(GAME_IMAGE.SPLASH_TITLE, {display.cx, display.cy + 330}));

  prompt_.setName("start_prompt");
  prompt_.setPosition({display.cx, 100});
  prompt_.setVisible(false);
  prompt_.runAction(act::forever(act::sequence({act::scaleTo(0.4f, 1.1f), act::scaleTo(0.4f, 1)})));
}

void SplashScene::onEnter() {
  after(0.5f, [this] { emplace<SheetLoader>(std::vector{GAME_IMAGE.GUIDE_FILE}, [this] { awaitTouch(); }); });
}

// Its pictures are large, and nothing else shows them.
void SplashScene::onExit() {
  for (const std::string_view picture : {GAME_IMAGE.SPLASH_IMAGE, GAME_IMAGE.SPLASH_TITLE, kPromptImage}) {
    display.removeSpriteFramesWithFile(picture);
  }
}

void SplashScene::awaitTouch() {
  prompt_.setVisible(true);
  setTouchListener({.began = [this](const engine::Touch&) {
    app.enterIndexScene();
    return engine::Claim::Swallow;
  }});
}

}  // namespace zenith
