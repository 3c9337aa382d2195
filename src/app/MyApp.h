// The application: it owns the stage and the profile, and is the only road from one screen to another.
#pragma once

#include <variant>

#include "AudioUtil.h"
#include "app/rules/BattleResult.h"
#include "app/tables/dataUser.h"
#include "configofgame.h"
#include "display.h"

namespace zenith {

struct BattleAbandoned {};

// How the player comes to the home scene. The return from a battle shows the loading animation.
using Homecoming = std::variant<std::monostate, BattleAbandoned, BattleResult>;

// The children of the home scene that screens look for.
inline constexpr int kPageTag = 2;
inline constexpr int kPageZ = -1;
inline constexpr int kTopBarTag = 3;
// Where dialogs, lists and toasts lie on the scene or screen that they cover.
inline constexpr int kOverlayZ = 1000;

class MyApp {
 public:
  // Loads the profile, or makes it on the first run.
  explicit MyApp(engine::Platform& platform);

  void run();
  // The host's call when memory runs low.
  void OnMemoryWarning();

  // Scenes, which change through a fade.
  void enterSplashLayer();
  void enterIndexScene(const Homecoming& homecoming = {});
  void enterLoadingScene(int level, int enemyPower);
  void enterMainScene(int level, int enemyPower);

  // Pages of the home scene.
  void enterIndexLayer();
  void enterMapScene();
  void enterConsolidateScene(Slot slot);
  void enterUpgradeScene(Slot slot);
  void enterPlaneScene();
  enum class ShowcaseStart { FirstFighter, LastFighter };
  void enterPlaneShowScene(ShowcaseStart start);
  void enterLotteryScene();

  // Overlays of the home scene: the depot, and the exchange of diamonds for coins.
  void enterDepotScene();
  void pay();

  // Asks the host for an advert, about every second time.
  void ShowAd();
  void NativeLog(std::string_view line);
  bool IsIOS() const;
  // The hook for analytics, which records nothing.
  void umengEvent(std::string_view /*id*/) {}

  // The running scene; there is one from `run` on.
  Node& scene() const { return *stage.scene(); }
  void log(std::string_view line) const { platform.log.write(line); }

  engine::Platform& platform;
  engine::KeyValueStore& store;
  DataUser dataUser;
  AudioUtil audioUtil;
  engine::Stage stage;
  Display display;

  // The advert settings, which the first entry into the home scene sets.
  bool isGameInit = false;
  int GGdelay = 0;         // Milliseconds before the request.
  int GGpercent = 0;       // The highest draw, of 0 to 100, that asks for an advert.
  std::string GGplatform;  // The host's advert network.

 private:
  void toScene(std::unique_ptr<Node> scene);
  void toLayer(std::unique_ptr<Node> layer);
  void requestAdvert();

  Handle<> splash_;
};

}  // namespace zenith
