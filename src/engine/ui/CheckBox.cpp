/*
 * Keeps the ticked state as the visibility of the mark, a child image, and flips it on each tap.
 */
#include "engine/ui/CheckBox.h"

namespace ui {

CheckBox::CheckBox(engine::Stage& stage) : Image(stage), mark_(add(std::make_unique<Image>(stage), 1)) {
  setTouchable(true);
  setLeastTouchSize(kFingerSize);
  setTicked(false);
}

CheckBox::CheckBox(engine::Stage& stage, std::string_view picture, std::string_view mark) : CheckBox(stage) {
  setPicture(picture);
  setMark(mark);
}

void CheckBox::setMark(std::string_view picture) {
  mark_.setPicture(picture);
  mark_.setPosition(size().centre());
}

void CheckBox::tapped() {
  setTicked(!isTicked());
  // The handler is called through a copy, so it may replace the stored one through onToggle()
  // while it runs.
  if (const auto handler = toggleHandler_) handler(isTicked());
}

}  // namespace ui
