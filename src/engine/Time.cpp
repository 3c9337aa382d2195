#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

double toSteps(double seconds) {
  const double steps = seconds * kStepsPerSecond;
  return std::abs(steps - std::round(steps)) < 1e-3 ? std::round(steps) : steps;
}

int StepPacer::stepsDue(double secondsSinceLastCall) {
  // A step may come a little early and is paid for by the next frame. Otherwise the jitter of a 60 Hz
  // display would now and then give one frame no step and the next one two.
  constexpr double kAdvance = 0.25;
  owed_ = std::min<double>(owed_ + secondsSinceLastCall * kStepsPerSecond, kMostStepsCaughtUp);
  const int steps = static_cast<int>(owed_ < 1 ? owed_ + kAdvance : owed_);
  owed_ -= steps;
  return steps;
}

double StepPacer::secondsUntilNextStep() const { return (1 - owed_) / kStepsPerSecond; }

}  // namespace engine
