/*
 * Routes the game from screen to screen. Whole scenes pass through `toScene`, which hands them to
 * the stage with a fade; pages of the home scene pass through `toLayer`, which swaps the child
 * tagged `kPageTag`; the depot and the exchange are simply added to the running scene. Adverts
 * take a path of their own, in which `ShowAd` waits and `requestAdvert` draws a number and calls
 * the host.
 */
#include "app/MyApp.h"

#include <fmt/core.h>

#include "app/layers/hangar/ConsolidateLayer.h"
#include "app/layers/hangar/DepotLayer.h"
#include "app/layers/hangar/PlaneLayer.h"
#include "app/layers/hangar/PlaneShowLayer.h"
#include "app/layers/hangar/UpgradeLayer.h"
#include "app/layers/home/MapLayer.h"
#include "app/layers/home/newIndex.h"
#include "app/layers/shell/FrameRateDisplay.h"
#include "app/layers/store/BuyDiamondLayer.h"
#include "app/layers/store/LotteryLayer.h"
#include "app/scenes/IndexScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/SplashScene.h"
#include "config.h"

namespace zenith {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kExchangeZ = 9999;
constexpr int kAdvertTimerTag = 8787;
constexpr std::string_view kAndroidHost = "AppActivity";

}  // namespace

// Members are built in the header's order, so `stage` exists before `display` takes it.
MyApp::MyApp(engine::Platform& platform)
    : platform(platform),
      store(platform.store),
      dataUser(platform),
      audioUtil(platform.audio, platform.store),
      stage(platform, CONFIG_SCREEN_WIDTH),
      display(stage) {
  log(fmt::format("screen ratio {:.4f}", platform.graphics.aspectRatio()));
}

void MyApp::run() {
  stage.overlay().emplace<FrameRateDisplay>();
  enterSplashLayer();
}

void MyApp::OnMemoryWarning() { enterSplashLayer(); }

void MyApp::toScene(std::unique_ptr<Node> scene) {
  // The old scene plays on while it fades, and must not overrule a low-memory call by moving on.
  if (splash_ && !splash_->isRunning()) return;
  stage.showScene(std::move(scene), kFadeSeconds);
}

void MyApp::toLayer(std::unique_ptr<Node> layer) {
  scene().removeChildByTag(kPageTag);
  scene().add(std::move(layer), kPageZ, kPageTag);
}

// Goes straight to the stage, because `splash_` already names the new splash, which is not running
// yet, and the guard in `toScene` would refuse it.
void MyApp::enterSplashLayer() {
  auto splash = std::make_unique<SplashScene>(*this);
  splash_ = *splash;
  stage.showScene(std::move(splash), kFadeSeconds);
}

void MyApp::enterIndexScene(const Homecoming& homecoming) {
  // `exchange` returns the old value, so only the first entry sets these defaults and later
  // changes to them survive a return home.
  if (!std::exchange(isGameInit, true)) {
    GGdelay = 0;
    GGpercent = 50;
    GGplatform = "admob";
  }
  toScene(std::make_unique<IndexScene>(*this, homecoming));
}

void MyApp::enterLoadingScene(int level, int enemyPower) {
  toScene(std::make_unique<LoadingScene>(*this, level, enemyPower));
}

void MyApp::enterMainScene(int level, int enemyPower) {
  log(fmt::format("MyApp:enterMainScene id={} p={}", level, enemyPower));
  const auto plan = rules::planBattle(level, enemyPower, platform.clock.unixSeconds(), stage.random());
  toScene(std::make_unique<MainScene>(*this, plan));
}

void MyApp::enterIndexLayer() { toLayer(std::make_unique<newIndex>(*this)); }

void MyApp::enterMapScene() { toLayer(newMapLayer(*this)); }

void MyApp::enterConsolidateScene(Slot slot) { toLayer(std::make_unique<ConsolidateLayer>(*this, slot)); }

void MyApp::enterUpgradeScene(Slot slot) { toLayer(std::make_unique<UpgradeLayer>(*this, slot)); }

void MyApp::enterPlaneScene() { toLayer(std::make_unique<PlaneLayer>(*this)); }

void MyApp::enterPlaneShowScene(ShowcaseStart start) {
  toLayer(std::make_unique<PlaneShowLayer>(*this, start));
}

void MyApp::enterLotteryScene() { toLayer(std::make_unique<LotteryLayer>(*this)); }

// Added without `kPageTag`, so the page stays in place beneath it.
void MyApp::enterDepotScene() { scene().add(std::make_unique<DepotLayer>(*this), kOverlayZ); }

void MyApp::pay() {
  log("MyApp:pay called");
  scene().add(createBuyDiamondLayer(*this), kExchangeZ);
}

void MyApp::ShowAd() {
  log(fmt::format("showAD{}", GGdelay));
  if (GGdelay <= 0) return requestAdvert();
  Node* timer = scene().childByTag(kAdvertTimerTag);
  // The timer node belongs to the running scene and is found again by its tag, so repeated calls
  // share one node.
  if (!timer) timer = &scene().add(display.newLayer(), 0, kAdvertTimerTag);
  // The cast comes before the division to keep the fraction: 1500 milliseconds give 1.5 seconds,
  // not 1.
  timer->after(static_cast<float>(GGdelay) / 1000, [this] { requestAdvert(); });
}

void MyApp::requestAdvert() {
  const int draw = stage.random().between(0, 100);
  log(fmt::format("advert draw {}, threshold {}", draw, GGpercent));
  // With a threshold of 50, a draw of 50 still asks and 51 does not.
  if (draw > GGpercent) return;
  if (IsIOS()) {
    if (!platform.host.call("AppController", "ShowAd", "")) log("AppController.ShowAd() err");
  } else if (platform.host.device() == engine::DeviceKind::Android) {
    // Only "gdt" sends "1"; the default "admob" sends "2".
    platform.host.call(kAndroidHost, "showAD", GGplatform == "gdt" ? "1" : "2");
  }
}

void MyApp::NativeLog(std::string_view line) {
  if (platform.host.device() == engine::DeviceKind::Android) platform.host.call(kAndroidHost, "Log", line);
}

bool MyApp::IsIOS() const {
  const engine::DeviceKind device = platform.host.device();
  return device == engine::DeviceKind::IPhone || device == engine::DeviceKind::IPad;
}

}  // namespace zenith
