/*
 * Builds the home scene in stages: an optional loading animation, then the sprite sheets, then the
 * layers, and last the page that fits how the player came here. Each stage starts the next through
 * a callback, so addLayers runs only once SheetLoader reports back.
 */
#include "app/scenes/IndexScene.h"

#include "app/layers/battle/ResultLayer.h"
#include "app/layers/shell/TopLayer.h"
#include "app/layers/shell/TouchEffectLayer.h"
#include "app/scenes/LoadingAnimation.h"
#include "app/scenes/SheetLoader.h"

namespace zenith {
namespace {

constexpr int kLoadingTag = 10001;

}  // namespace

IndexScene::IndexScene(MyApp& app, const Homecoming& homecoming) : Layer(app), homecoming_(homecoming) {
  if (std::holds_alternative<std::monostate>(homecoming)) {
    // Without a battle behind it the scene skips the animation and goes straight to loading.
    after(0, [this] { loadSheets(); });
  } else {
    add(std::make_unique<LoadingAnimation>(stage(),
                                           LoadingAnimation::Moments{.closing = [this] { loadSheets(); }}),
        1, kLoadingTag);
  }
}

void IndexScene::loadSheets() {
  const std::vector<std::string_view> sheets{"res/cui/newui/zhuye1/NewUi0", "res/cui/newui/zhuye1/AirUi0"};
  emplace<SheetLoader>(sheets, [this] { addLayers(); });
}

void IndexScene::addLayers() {
  // The animation stays up until the sheets are in. On a plain start no child was added under this
  // tag.
  removeChildByTag(kLoadingTag);
  add(display.newSprite(GAME_IMAGE.INDEX_BG_IMAGE, display.centre), -2);
  add(std::make_unique<TopLayer>(app), 0, kTopBarTag);
  addPage();
  add(std::make_unique<TouchEffectLayer>(app), kOverlayZ);
}

void IndexScene::addPage() {
  const auto* result = std::get_if<BattleResult>(&homecoming_);
  // Only a battle result has a screen of its own here; otherwise the app chooses the page.
  if (!result) return app.enterIndexLayer();
  auto screen = result->isWin() ? ResultLayer::newWinLayer(app, *result) : ResultLayer::newLoseLayer(app);
  app.ShowAd();
  add(std::move(screen), kPageZ, kPageTag);
}

}  // namespace zenith
