// A widget that groups others, with a fill of one colour or none.
#pragma once

#include "engine/ui/Widget.h"

namespace ui {

class Panel : public Widget {
 public:
  using Widget::Widget;

  void setFill(Color fill) { fill_ = fill; }

 protected:
  void draw(engine::DrawList& list, const engine::Brush& brush) const override {
    list.addQuad({brush.transform, brush.color * fill_}, Rect::of(size()));
  }

 private:
  Color fill_{.a = 0};
};

}  // namespace ui
