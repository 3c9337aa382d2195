// The battle scene: the background, the director's layer and the heads-up display.
#pragma once

#include "app/layers/common/Layer.h"
#include "app/rules/BattlePlan.h"

namespace zenith {

class MainScene : public Layer {
 public:
  // The plan's resources must have been loaded (`preloadBattle`).
  MainScene(MyApp& app, const rules::BattlePlan& plan);

 private:
  void onEnter() override;
  void onExit() override;
};

}  // namespace zenith
