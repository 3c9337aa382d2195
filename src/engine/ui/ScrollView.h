// A view of content that is taller than itself. It scrolls by dragging, glides on after a quick release and
// shows a thin bar where there is more to see. It uses its own per-step update.
#pragma once

#include "engine/ColorLayer.h"
#include "engine/ui/DragView.h"

namespace ui {

class ScrollView : public DragView {
 public:
  explicit ScrollView(engine::Stage& stage);

  // The parent of what scrolls. Its origin is the content's top-left corner, so its children's y is negative.
  using DragView::content;
  // Give the view its size before.
  void setContentHeight(float height);
  // How much of the content is hidden above the view.
  float offset() const { return offset_; }
  // Held to the content's ends.
  void scrollTo(float offset);

 protected:
  virtual void scrolled() {}

 private:
  bool isGliding() const override;
  void grab() override { speed_ = 0; }
  void drag(Vec2 offset) override { scrollTo(offset_ + offset.y); }
  void release(Vec2 velocity) override { speed_ = velocity.y; }
  void glide();
  void placeBar();

  engine::ColorLayer& bar_;
  float contentHeight_ = 0;
  float offset_ = 0;
  float speed_ = 0;  // Points a step.
};

}  // namespace ui
