// A rectangle of one colour, anchored at its lower left. The fill does not tint the children.
#pragma once

#include "engine/Node.h"

namespace engine {

class ColorLayer : public Node {
 public:
  ColorLayer(Stage& stage, Color fill, Size size) : Node(stage), fill_(fill) { setSize(size); }

 protected:
  void draw(DrawList& list, const Brush& brush) const override {
    list.addQuad({brush.transform, brush.color * fill_}, Rect::of(size()));
  }

 private:
  Color fill_;
};

}  // namespace engine
