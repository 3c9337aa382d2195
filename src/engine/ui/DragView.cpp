/*
 * Follows one finger over a clipped content node and turns its touches into grab(), drag() and
 * release() for the derived view. A touch on still content becomes a drag only past the threshold;
 * one that catches gliding content is captured at once. Moves add to travelThisStep_, which the
 * content's update folds into velocity_, the value handed to release().
 */
#include "engine/ui/DragView.h"

#include "engine/Stage.h"

namespace ui {

using engine::Claim;
using engine::Touch;

namespace {

constexpr float kDragThreshold = 10;

}  // namespace

DragView::DragView(engine::Stage& stage) : Widget(stage), content_(emplace<Node>()) {
  setClipsChildren(true);
  setTouchListener({.began = [this](const Touch& touch) { return fingerDown(touch); },
                    .moved = [this](const Touch& touch) { fingerMoved(touch); },
                    .ended = [this](const Touch&) { fingerGone(); },
                    .cancelled = [this](const Touch&) { fingerGone(); },
                    .seesPastDescendants = true});
  // From rest, a steady 10 points a step reads as 4, then 6.4, then 7.84.
  content_.setUpdate([this] { measureVelocity(); });
}

Claim DragView::fingerDown(const Touch& touch) {
  if (finger_ || !isHit(touch.position)) return Claim::Ignore;
  finger_ = touch.finger;
  lastPoint_ = toWorld().unapply(touch.position);
  travelThisStep_ = velocity_ = {};
  dragging_ = isGliding();
  if (dragging_) stage().captureTouch(touch.finger, *this);
  grab();
  return Claim::Swallow;
}

void DragView::fingerMoved(const Touch& touch) {
  const Vec2 point = toWorld().unapply(touch.position);
  const Vec2 offset = point - lastPoint_;
  // lastPoint_ stays put below the threshold, so small moves add up and the first drag carries the
  // whole distance. A collapsed transform gives points that are not numbers, which are dropped
  // here.
  if (!std::isfinite(offset.length()) || (!dragging_ && offset.length() <= kDragThreshold)) return;
  if (!std::exchange(dragging_, true)) stage().captureTouch(touch.finger, *this);
  lastPoint_ = point;
  travelThisStep_ += offset;
  drag(offset);
}

void DragView::fingerGone() {
  // Cleared first, so isHeld() is already false inside release().
  finger_.reset();
  release(velocity_);
}

// An average over the last few steps, since moves do not arrive evenly.
void DragView::measureVelocity() { velocity_ = velocity_ * 0.6f + std::exchange(travelThisStep_, {}) * 0.4f; }

}  // namespace ui
