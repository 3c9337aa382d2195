// The fighter's shield, which is on while it is visible. It is steady, then blinks, then bursts and asks the
// director to clear the enemies' fire.
#pragma once

#include "display.h"

namespace zenith {

class Shield final : public Sprite {
 public:
  Shield(const Display& display, int bodySeries);

  // Switches it on for 300 ticks, unless it already has longer to run.
  void raise();
  // One tick.
  void run();

  // It bursts at 240 and is gone at 300.
  int time() const { return time_; }
  void setTime(int time) { time_ = time; }

 private:
  engine::AnimationRef shimmer_;
  int time_ = 0;
};

}  // namespace zenith
