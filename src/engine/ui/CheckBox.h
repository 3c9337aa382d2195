// A touchable image that a tap ticks and unticks. The mark lies over its other children.
#pragma once

#include "engine/ui/Image.h"

namespace ui {

class CheckBox : public Image {
 public:
  explicit CheckBox(engine::Stage& stage);
  CheckBox(engine::Stage& stage, std::string_view picture, std::string_view mark);

  // Centred on the box, so give the box its size before.
  void setMark(std::string_view picture);
  bool isTicked() const { return mark_.isVisible(); }
  void setTicked(bool ticked) { mark_.setVisible(ticked); }
  // Called after a tap, with the new state.
  void onToggle(std::function<void(bool)> handler) { toggleHandler_ = std::move(handler); }

 protected:
  void tapped() override;

 private:
  Image& mark_;
  std::function<void(bool)> toggleHandler_;
};

}  // namespace ui
