// How well a pilot flies. With a perfect eye it would dodge nearly everything, and say nothing about how the
// game feels to a person.
#pragma once

#include <cstddef>

namespace zenith::pilot {

struct Skill {
  int reactionTicks = 12;     // How late it sees the screen.
  float speed = 12;           // The most points that it moves in a tick.
  int ticksPerThought = 10;   // It holds its course for so long.
  float foresight = 40;       // Ticks for which it follows a threat ahead.
  std::size_t attention = 6;  // The most bullets that it minds at once.
  float error = 0.12f;        // The share by which a bullet's motion, and its own move, may be off.
  bool usesSupplies = true;
};

// The player that the campaign is tuned for, and proved with.
inline constexpr Skill kPractised;
// Somebody's first game: slow to see, slow to move, and mostly dodging too late.
inline constexpr Skill kBeginner{.reactionTicks = 24,
                                 .speed = 6,
                                 .ticksPerThought = 40,
                                 .foresight = 20,
                                 .attention = 2,
                                 .error = 0.35f,
                                 .usesSupplies = false};
inline constexpr Skill kMotionless{.speed = 0, .usesSupplies = false};

}  // namespace zenith::pilot
