// The briefings, through which every battle starts: a level's figures, text and drops, and its Attack button.
// The caller adds one to the home scene, where it also puts the dialogs that refuse an attack.
#pragma once

#include "app/MyApp.h"

namespace zenith::LevelInfoUI {

std::unique_ptr<Node> newLevelInfoLayer(MyApp& app, int level);
// The same, with a picture of the level's boss.
std::unique_ptr<Node> newBossLevelInfoLayer(MyApp& app, int level);

}  // namespace zenith::LevelInfoUI
