// The tutorial's text box: it dims the screen, shows the flight controller with a text and takes every touch.
// It is hidden until it is given its text, and never removes itself.
#pragma once

#include "app/layers/common/Layer.h"
#include "engine/ui/Label.h"

namespace zenith {

class TextGuideLayer : public Layer {
 public:
  explicit TextGuideLayer(MyApp& app);

  // The box is always 556 wide; `size.width` sets the length of the lines. The handler runs at the first tap.
  void showTextGuideLayer(std::string_view text, Vec2 pos, Size size, std::function<void()> handler);
  // The same, with the first fighter and its vulnerable core beside the text.
  void showTextGuideLayerWithPlayer(std::string_view text, Vec2 pos, Size size,
                                    std::function<void()> handler);

 private:
  void placeText(Vec2 centre, float lineWidth);

  Sprite& box_;
  Sprite& controller_;
  ui::Label& text_;
  std::function<void()> handler_;
};

}  // namespace zenith
