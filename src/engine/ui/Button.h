// A touchable image with a title and a picture for each of its states.
#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ui {

class Button : public Image {
 public:
  enum class State { Pressed, Disabled, Highlighted };

  explicit Button(engine::Stage& stage);
  Button(engine::Stage& stage, std::string_view picture);

  // Without a picture of its own, the pressed or disabled button is the normal one, darkened.
  void setStatePicture(State state, std::string_view picture);
  // The look of a chosen tab.
  void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  // The caption in the middle. It is made on first use, so give the button its size before.
  Label& title();
  void setTitleColor(Color color);

 protected:
  void stateChanged() override;
  void draw(engine::DrawList& list, const engine::Brush& brush) const override;

 private:
  const engine::FrameRef& pictureOf(State state) const { return pictures_[static_cast<std::size_t>(state)]; }

  std::array<engine::FrameRef, 3> pictures_;
  engine::Handle<Label> title_;
  Color titleColor_;
  bool highlighted_ = false;
};

}  // namespace ui
