/*
 * Looks a picture up by name and draws it over the widget's rectangle, or draws nothing when there
 * is none.
 */
#include "engine/ui/Image.h"

#include "engine/Stage.h"

namespace ui {

Image::Image(engine::Stage& stage, std::string_view picture) : Widget(stage) { setPicture(picture); }

void Image::setPicture(std::string_view picture) {
  frame_ = stage().resources().picture(picture);
  // A size that was set before is kept, so a later picture does not resize the widget.
  if (frame_ && size() == Size{}) setSize(frame_->size);
}

void Image::draw(engine::DrawList& list, const engine::Brush& brush) const {
  if (frame_) list.addFrame(brush, Rect::of(size()), *frame_);
}

}  // namespace ui
