// The pictures from which both kinds of fighter are put together, each placed relative to the fighter's
// centre.
#pragma once

#include "display.h"

namespace zenith::fighterLook {

inline constexpr float P_SCALE = 0.5f;
inline constexpr int kLeftGunPointTag = 100;
inline constexpr int kRightGunPointTag = 101;

std::string bodyPicture(int series);
std::unique_ptr<Sprite> newBody(const Display& display, int series);
std::unique_ptr<Sprite> newEngineFlame(const Display& display);
std::unique_ptr<Sprite> newBaseGlow(const Display& display, int quality, float y);
std::unique_ptr<Sprite> newSparkle(const Display& display);
void addGunPoints(const Display& display, Node& fighter, int series, int z);
// A holder with the wingman at its origin, where a beam hangs too.
std::unique_ptr<Node> newWingman(const Display& display, int series, float x);
std::unique_ptr<Sprite> newWingmanFlame(const Display& display, int bodySeries, float x);

}  // namespace zenith::fighterLook
