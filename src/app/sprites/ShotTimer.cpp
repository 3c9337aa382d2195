/*
 * Counts one launcher's ticks through its first wait, its shots and its burst pauses.
 */
#include "app/sprites/ShotTimer.h"

namespace zenith {

ShotTimer::ShotTimer(const Launcher& launcher)
    : firstTime_(launcher.shootFirstTime),
      frequence_(launcher.shootFrequence),
      burst_(launcher.burst),
      time_(launcher.startTime()) {}

bool ShotTimer::tick() {
  if (state_ != W_STATE_SHOOT) {
    waitUntil(state_ == W_STATE_WAIT && burst_ ? burst_->shootResumeTime : frequence_ + firstTime_);
    return false;
  }
  // With `frequence_` 5, a burst of 3 and a resume time of 20, shots come 6, 6 and then 22 ticks
  // apart.
  if (time_++ != frequence_) return false;
  time_ = 0;
  if (burst_ && ++shotsInBurst_ == burst_->shootQuantity) state_ = W_STATE_WAIT;
  return true;
}

void ShotTimer::waitUntil(int time) {
  if (time_++ != time) return;
  state_ = W_STATE_SHOOT;
  // A full count makes the very next tick shoot.
  time_ = frequence_;
  shotsInBurst_ = 0;
}

}  // namespace zenith
