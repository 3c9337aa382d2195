// An automatic player of the real battle, with a person's limits: it sees the screen late (`Eyes`), moves at
// a limited speed and acts only by touches (`Hand`). It follows the tips, spends bombs and shields that it
// owns, and never revives.
#pragma once

#include "pilot/Course.h"
#include "pilot/Hand.h"

namespace zenith::pilot {

class Pilot {
 public:
  // Waits for the battle, which must be running or loading.
  explicit Pilot(Game& game, const Skill& skill = kPractised);

  // Acts, and steps the game. Only while the battle has not ended.
  void step();
  const Battlefield& field() const { return field_; }

 private:
  void fly();
  Vec2 reckonPosition(const View& view) const;
  void useSupplyIfNeeded(const View& view);
  void answerOverlay();

  Game& game_;
  const Skill skill_;
  const Battlefield& field_;
  Eyes eyes_;
  Hand hand_;
  engine::Random random_;  // For its errors; drawing from the game's would change the battle.
  Course course_;
  std::deque<Vec2> unseenMoves_;  // Its own, since the view that it has.
  int ticks_ = 0;
  int nextSupplyTick_ = 0;
  int ticksHeld_ = 0;  // For which a tip or a dialog has stopped the fight.
};

struct FightReport {
  Outcome outcome = Outcome::Open;  // Still open when the time ran out.
  double seconds = 0;               // Until the outcome.
  double lifePercent = 0;
  int peakBullets = 0;  // The enemies' and the fighter's together.
};

// Plays the battle until its result screen shows, or for ten minutes.
FightReport fight(Game& game, const Skill& skill = kPractised);

}  // namespace zenith::pilot
