// The title screen. It loads the menus' sheets and then waits for a touch.
#pragma once

#include "app/layers/common/Layer.h"

namespace zenith {

class SplashScene : public Layer {
 public:
  explicit SplashScene(MyApp& app);

 private:
  void onEnter() override;
  void onExit() override;
  void awaitTouch();

  ui::Widget& prompt_;
};

}  // namespace zenith
