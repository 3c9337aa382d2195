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
// A wingman with its flame, around the origin of the node that holds them.
std::unique_ptr<Node> newWingman(const Display& display, int series, int bodySeries);

}  // namespace zenith::fighterLook
