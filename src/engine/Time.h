// Game time: fixed steps of 1/60 s, whatever the display's rate.
#pragma once

namespace engine {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kSecondsPerStep = 1.f / kStepsPerSecond;

// A duration in steps. One that is meant to be whole comes out exactly whole, despite rounding in `seconds`.
double toSteps(double seconds);

// Turns the real time between frames into a number of steps to run.
class StepPacer {
 public:
  static constexpr int kMostStepsCaughtUp = 5;

  int stepsDue(double secondsSinceLastCall);
  double secondsUntilNextStep() const;

 private:
  double owed_ = 0;  // In steps.
};

}  // namespace engine
