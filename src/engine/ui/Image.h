// A widget filled with a picture, as a nine-slice if the picture is one.
#pragma once

#include "engine/ui/Widget.h"

namespace ui {

class Image : public Widget {
 public:
  using Widget::Widget;
  Image(engine::Stage& stage, std::string_view picture);

  // An image's path or a frame's name. A widget that has no size yet takes the picture's.
  void setPicture(std::string_view picture);
  const engine::FrameRef& frame() const { return frame_; }

 protected:
  void draw(engine::DrawList& list, const engine::Brush& brush) const override;

 private:
  engine::FrameRef frame_;
};

}  // namespace ui
