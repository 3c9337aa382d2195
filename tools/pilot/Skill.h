// How well a pilot flies.
#pragma once

namespace zenith::pilot {

struct Skill {
  int reactionTicks = 12;   // How late it sees the screen.
  float speed = 12;         // The most points that it moves in a tick.
  int ticksPerThought = 6;  // It holds its course for so long.
  float foresight = 40;     // Ticks for which it follows a threat ahead.
  bool usesSupplies = true;
};

// A practised player: the pilot that the campaign is proved with.
inline constexpr Skill kPractised;
// Somebody's first game: slow to see, slow to move, and mostly dodging too late.
inline constexpr Skill kBeginner{
    .reactionTicks = 30, .speed = 5, .ticksPerThought = 45, .foresight = 15, .usesSupplies = false};
inline constexpr Skill kMotionless{.speed = 0, .usesSupplies = false};

}  // namespace zenith::pilot
