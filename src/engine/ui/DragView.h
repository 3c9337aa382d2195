// The base of the views whose content follows a finger. It clips its content, and takes over a touch that
// began on one of its children once that has become a drag, which cancels the child's tap.
#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace ui {

class DragView : public Widget {
 protected:
  explicit DragView(engine::Stage& stage);

  Node& content() const { return content_; }
  bool isHeld() const { return finger_.has_value(); }

  // Whether the content is moving by itself, so that a touch only catches it and taps nothing.
  virtual bool isGliding() const = 0;
  // A finger has gone down.
  virtual void grab() = 0;
  // The finger has moved by `offset`, in this view's coordinates.
  virtual void drag(Vec2 offset) = 0;
  // The finger has gone, at that velocity in points a step.
  virtual void release(Vec2 velocity) = 0;

 private:
  engine::Claim fingerDown(const engine::Touch& touch);
  void fingerMoved(const engine::Touch& touch);
  void fingerGone();
  void measureVelocity();

  Node& content_;
  std::optional<int> finger_;
  bool dragging_ = false;
  Vec2 lastPoint_;
  Vec2 travelThisStep_;
  Vec2 velocity_;
};

}  // namespace ui
