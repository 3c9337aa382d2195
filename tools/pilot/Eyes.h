// What the pilot knows of a battle: only what is on screen, and only some ticks late. Speeds are never read
// from the game; they are the motion between two sightings.
#pragma once

#include <deque>

#include "app/layers/battle/Battlefield.h"
#include "engine/ui/ProgressBar.h"
#include "support/Game.h"

namespace zenith::pilot {

struct Sighting {
  const Node* identity = nullptr;  // Only ever compared.
  Vec2 position;
  Size size;
  Vec2 motion;       // Points a tick.
  float swerve = 0;  // How sharply its motion has lately changed.
  int age = 0;       // Ticks for which it has been in sight.
};

// The screen at one tick.
struct View {
  Vec2 fighter;
  bool isShielded = false;
  float lifePercent = 100;  // As the heads-up display's bar has it.
  std::vector<Sighting> bullets;
  std::vector<Sighting> enemies;
  std::vector<Sighting> beams;  // The column under a muzzle that glows or fires.
  std::vector<Sighting> powerUps;
  std::vector<Sighting> gems;
};

class Eyes {
 public:
  Eyes(Game& game, const Battlefield& field, int delayTicks);

  // Once a tick.
  void look();
  // The view that has reached the pilot by now; null until the first one has.
  const View* view() const { return views_.size() > delayTicks_ ? &views_.front() : nullptr; }

 private:
  const Battlefield& field_;
  std::vector<const ui::ProgressBar*> lifeBars_;
  std::size_t delayTicks_;
  std::deque<View> views_;  // The oldest first.
};

}  // namespace zenith::pilot
