// The vocabulary that enemy fire is written in. A Gun is one muzzle's part in an attack, a Pattern is one
// attack, and an Armament is the attacks that a ship makes in turn, over and over. Lengths are points, times
// are ticks and speeds are points a tick.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/tables/Launcher.h"

namespace zenith::datas {

inline constexpr float kDown = 180;

// A bullet's picture, and its damage in plain hits.
struct Shot {
  std::string_view texture;
  double weight = 1;
  std::optional<int> frames;
};

// How hard a ship shoots.
struct Firepower {
  double hit = 0;          // the damage of a plain hit
  double bulletSpeed = 1;  // multiplies every speed; the shapes stay the same
  double tempo = 1;        // divides the pauses between attacks
};

// Unless told otherwise, it fires one bullet straight down at the start of its attack.
class Gun {
 public:
  Gun(Shot shot, float speed);

  Gun& aimed();
  Gun& heading(float degrees);
  Gun& from(float x, float y);

  Gun& column(int bullets, float gap);
  Gun& row(int bullets, float gap);
  Gun& fan(int rays, float degrees);
  Gun& ring(int bullets);
  Gun& cloud(int bullets, float radius);
  // The bullets of a fan, ring or cloud travel together for this long before they part.
  Gun& splitAfter(int ticks);

  Gun& reach(float speed, int ticks);
  // Hangs where it was placed before it moves.
  Gun& linger(int ticks);
  // Swings out to twice this offset, and back, every 72 ticks.
  Gun& weave(float offset);
  Gun& homing();

  Gun& startAt(int tick);
  Gun& repeat(int shots, int gap);
  // The ship stands still from the first shot to the last.
  Gun& planted();

  // The same gun on the ship's other side.
  Gun mirrored() const;
  int lastShotTick() const { return start_ + (shots_ - 1) * gap_; }
  // The launcher that makes this attack first at tick `opening`, and again every `cycle` ticks.
  Launcher launcher(int opening, int cycle, const Firepower& firepower) const;

 private:
  Launcher launcher_;
  int start_ = 0;
  int shots_ = 1;
  int gap_ = 1;
};

using Pattern = std::vector<Gun>;

// Both at once.
Pattern operator+(Pattern first, const Pattern& second);
Pattern firedFrom(float x, float y, Pattern pattern);
// From (x, y), and its mirror image from (-x, y).
Pattern paired(float x, float y, const Pattern& pattern);

struct Armament {
  int opening = 0;  // before the first attack: a bullet fired off screen is lost
  int pause = 0;    // from an attack's last shot to the next attack
  std::vector<Pattern> attacks;

  std::vector<Launcher> launchers(const Firepower& firepower) const;
};

}  // namespace zenith::datas
