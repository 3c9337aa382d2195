// The proof that nothing has trapped the player.
#pragma once

#include "support/Game.h"

namespace zenith::soak {

// The next tap on the way to a battle, if there is one in reach.
std::optional<Vec2> tapTowardBattle(Game& game);

// From wherever the game stands, finds the way through the menus into a battle and fights it to its result
// screen. It only taps what is in reach, and has no back key. Throws when it gets nowhere.
void reachAndFinishBattle(Game& game, const std::function<void()>& beforeEachTap);

}  // namespace zenith::soak
