// The animations that a battle shares by name. Each is built, with its sheet, when it is first asked for.
#pragma once

#include "display.h"

namespace zenith {

engine::AnimationRef burnAnimation(const Display& display);  // A dying ship.
engine::AnimationRef hitAnimation(const Display& display);   // A bursting bullet.
engine::AnimationRef bombAnimation(const Display& display);

// Plays the burn animation on the running scene, over the battle and its heads-up display.
void explode(const Display& display, Vec2 position, float scale, float delaySeconds = 0);

}  // namespace zenith
