// The screen between a briefing and its battle. Under the loading animation it drops the menus' resources and
// loads the battle's.
#pragma once

#include "app/layers/common/Layer.h"
#include "app/tables/dataLevel.h"

namespace zenith {

class LoadingLayer : public Layer {
 public:
  LoadingLayer(MyApp& app, int level, int enemyPower);
};

// Empties the caches and loads all that the script's battle can show, so that it never waits for the disk.
void preloadBattle(MyApp& app, const LevelScript& script);

}  // namespace zenith
