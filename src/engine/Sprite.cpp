/*
 * Shows a frame, whole, cut or mirrored, by keeping the node's size in step with what is shown and
 * leaving the stretching to `draw`.
 */
#include "engine/Sprite.h"

#include "engine/Stage.h"

namespace engine {

Sprite::Sprite(Stage& stage, const FrameRef& frame) : Node(stage) {
  setAnchor({0.5f, 0.5f});
  setFrame(frame);
}

Sprite::Sprite(Stage& stage, std::string_view picture) : Sprite(stage, stage.resources().picture(picture)) {}

void Sprite::setFrame(const FrameRef& frame) {
  // Setting the same frame again keeps a size set since, but a cut must still be undone.
  if (frame == frame_ && !part_) return;
  frame_ = frame;
  part_.reset();
  setSize(frame ? frame->size : Size{});
}

void Sprite::setPicture(std::string_view picture) { setFrame(stage().resources().picture(picture)); }

void Sprite::cut(const Rect& part) {
  if (!frame_) return;
  const Size whole = frame_->size;
  const Rect kept = part.intersection(Rect::of(whole));
  // Measured on the whole frame, even after an earlier cut: x 50 and width 100 of 200 give 0.25
  // and 0.5.
  part_ = {kept.x / whole.width, kept.y / whole.height, kept.width / whole.width, kept.height / whole.height};
  setSize(kept.size());
}

void Sprite::loop(const AnimationRef& animation) {
  if (!animation || animation->frames.empty()) return;
  setFrame(animation->frames.front());
  runAction(act::forever(act::animate(animation)));
}

void Sprite::draw(DrawList& list, const Brush& brush) const {
  if (!frame_) return;
  Brush own{brush.transform, brush.color, blend_};
  // Maps x to width - x: in a width of 100, 30 lands at 70.
  if (mirrored_) own.transform = own.transform * Transform{.xAxis = {-1, 0}, .origin = {size().width, 0}};
  if (part_) {
    list.addFramePart(own, Rect::of(size()), *frame_, *part_);
  } else {
    list.addFrame(own, Rect::of(size()), *frame_);
  }
}

}  // namespace engine
