// The scene on the way into a battle.
#pragma once

#include "app/layers/battle/LoadingLayer.h"

namespace zenith {

class LoadingScene : public Layer {
 public:
  LoadingScene(MyApp& app, int level, int enemyPower) : Layer(app) {
    add(std::make_unique<LoadingLayer>(app, level, enemyPower));
  }
};

}  // namespace zenith
