// When one launcher shoots: its first wait, its rate, and its bursts with the pauses between them.
#pragma once

#include "app/tables/Launcher.h"

namespace zenith {

class ShotTimer {
 public:
  explicit ShotTimer(const Launcher& launcher);

  // One tick. True when the launcher shoots in it.
  bool tick();
  // After the first shot of a burst and before its last.
  bool isInBurst() const { return state_ == W_STATE_SHOOT && shotsInBurst_ > 0; }

 private:
  enum State { kNotStarted, W_STATE_SHOOT, W_STATE_WAIT };

  void waitUntil(int time);

  int firstTime_;
  int frequence_;
  std::optional<Burst> burst_;
  State state_ = kNotStarted;
  int time_;
  int shotsInBurst_ = 0;
};

}  // namespace zenith
