// The pages that the home scene shows after a battle.
#pragma once

#include "app/MyApp.h"

namespace zenith::ResultLayer {

// Building it grants everything that the win earns, and takes the level's stamina.
std::unique_ptr<Node> newWinLayer(MyApp& app, const BattleResult& result);
std::unique_ptr<Node> newLoseLayer(MyApp& app);

}  // namespace zenith::ResultLayer
