// One run of random play, with all that a phone does to a game mixed in: low-memory calls, restarts and jumps
// of the clock. The seed picks the saved game, the screen and the device, and gives the same run each time.
#pragma once

#include <map>

#include "engine/DrawList.h"
#include "soak/Monkey.h"
#include "soak/Starts.h"

namespace zenith::soak {

class Soak {
 public:
  explicit Soak(std::uint32_t seed);

  // Plays at random for so long, and then shows that a battle can still be reached and finished. Throws at a
  // resource fault, a negative balance, a saved profile that would not load, or a trap.
  void run(int seconds);

  // "seed 5 rich 640x853 iPad".
  std::string description() const;
  // For each of the game's layouts, whether the random play has shown it.
  const std::map<std::string, bool>& layoutsSeen() const { return layoutsSeen_; }
  Game& game() { return game_; }

 private:
  void interfere();
  void letPilotDecideBattle();
  void glance();
  void check();
  void rest();

  const Start& start_;
  Game game_;
  engine::Random random_;
  Monkey monkey_;
  engine::DrawList drawList_;
  std::map<std::string, bool> layoutsSeen_;
  bool wasInFlight_ = false;  // At the last glance.
  int checkedWrites_ = 0;
};

}  // namespace zenith::soak
