// How the gap between the player's combat power and a level's enemy power tilts a battle. The battle applies
// these factors, and the enemies' figures are set with them in mind.
#pragma once

#include <algorithm>

namespace zenith {

// Multiplies the damage that the fighter deals: 0.3 to 1.2.
constexpr double fighterDamageFactor(double combatPower, double enemyPower) {
  return 1 + std::clamp((combatPower - enemyPower) / 2000, -0.7, 0.2);
}

// Multiplies the damage of enemy bullets: 0.5 to 3.
constexpr double enemyBulletFactor(double combatPower, double enemyPower) {
  return 1 + std::clamp((enemyPower - combatPower) / 3000, -0.5, 2.0);
}

}  // namespace zenith
