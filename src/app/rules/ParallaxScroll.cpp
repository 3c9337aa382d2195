/*
 * Turns a finger's travel into offsets of three layers, each scaled by its own factor. grab
 * records the starting point, drag works from it, and release turns the travel into a speed that
 * step wears down. Moves go through Layer::moveTo, which keeps the bounds.
 */
#include "app/rules/ParallaxScroll.h"

#include <algorithm>
#include <cmath>

namespace zenith::rules {
namespace {

constexpr double kDesignHeight = 960;
constexpr int kFlingStepLimit = 40;  // A finger that stays this long flings nothing.
constexpr double kTopSpeed = 60;
constexpr double kSpeedLostEachStep = 0.2;

}  // namespace

ParallaxScroll::ParallaxScroll(double btnTotalHeight, double viewPositionY, double screenHeight)
    : layers_{{{.factor = 0.25}, {.factor = 0.5}, {.factor = 1}}}, screenHeight_(screenHeight) {
  // The range of the far layer; the others have more, as they move faster.
  const double movingHeight = (btnTotalHeight - 0.6 * screenHeight) * layers_[Far].factor;
  for (Layer& layer : layers_) {
    // With a last node at 8350 and a screen of 960, the near layer can go down to -7774 and the
    // far one to -1943.5.
    layer.lowest = -movingHeight * layer.factor / layers_[Far].factor + screenHeight - kDesignHeight;
    // It may start beyond its bound; the first move brings it back.
    layer.offset = std::min(0.0, kViewHeight - viewPositionY) * layer.factor;
  }
}

void ParallaxScroll::grab(double y) {
  grabY_ = y;
  heldSteps_ = 0;
  speed_ = 0;
  for (Layer& layer : layers_) layer.grabbedAt = layer.offset;
}

void ParallaxScroll::drag(double y) {
  if (!grabY_) return;
  // Measured from the grab, not from the last move, so a layer stopped at its bound stays there
  // until the finger comes back to where it met it.
  for (Layer& layer : layers_) layer.moveTo(layer.grabbedAt + (y - *grabY_) * layer.factor);
}

void ParallaxScroll::release(double y) {
  if (!grabY_) return;
  const double travel = y - *grabY_;
  grabY_.reset();
  if (travel == 0 || heldSteps_ >= kFlingStepLimit) return;
  // A release before any step has no duration to divide by, so it gets the top speed in the
  // direction of travel. Otherwise 120 points in 4 steps give 30 a step.
  speed_ = heldSteps_ == 0 ? std::copysign(kTopSpeed, travel)
                           : std::clamp(travel / heldSteps_, -kTopSpeed, kTopSpeed);
}

void ParallaxScroll::step() {
  if (grabY_) ++heldSteps_;
  speed_ = std::copysign(std::max(0.0, std::abs(speed_) - kSpeedLostEachStep), speed_);
  if (speed_ == 0) return;
  for (Layer& layer : layers_) layer.moveTo(layer.offset + speed_ * layer.factor);
}

double ParallaxScroll::heightInSight(Depth depth) const {
  const Layer& layer = layers_.at(depth);
  return screenHeight_ - std::min(layer.lowest, layer.offset);
}

// If lowest lies above 0, the outer bound wins and the offset is 0; std::clamp would not allow
// such bounds.
void ParallaxScroll::Layer::moveTo(double target) { offset = std::min(0.0, std::max(target, lowest)); }

}  // namespace zenith::rules
