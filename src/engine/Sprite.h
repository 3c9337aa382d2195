// A node that shows one frame, anchored at its centre. It takes the size of each frame it is given; a size
// set afterwards stretches the frame, as a nine-slice if it is one.
#pragma once

#include <optional>

#include "engine/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  explicit Sprite(Stage& stage, const FrameRef& frame = nullptr);
  // An image's path or a frame's name.
  Sprite(Stage& stage, std::string_view picture);

  const FrameRef& frame() const { return frame_; }
  void setFrame(const FrameRef& frame);
  void setPicture(std::string_view picture);
  // Shows only this rectangle of the current frame, from its lower left, and takes its size.
  void cut(const Rect& part);
  void setBlend(Blend blend) { blend_ = blend; }
  // Swaps left and right of the picture; anchor and children stay.
  void setMirrored(bool mirrored) { mirrored_ = mirrored; }
  // Plays the animation over and over.
  void loop(const AnimationRef& animation);

 protected:
  void draw(DrawList& list, const Brush& brush) const override;

 private:
  FrameRef frame_;
  std::optional<Rect> part_;  // In fractions of the frame.
  Blend blend_ = Blend::Alpha;
  bool mirrored_ = false;
};

}  // namespace engine
