// What a battle hands to the home scene when it has been fought to its end.
#pragma once

namespace zenith {

struct BattleResult {
  double hp = 0;  // The life left, in percent; 0 for a loss, which leaves the other members unset.
  int num = 0;    // Crystals collected.
  int id = 0;     // The level.

  bool isWin() const { return hp > 0; }
};

}  // namespace zenith
