/*
 * Moves the content by one clamped offset, through which dragging, gliding and resizing all pass.
 * Every change goes through scrollTo, which also places the bar and tells the subclass.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace ui {
namespace {

constexpr float kSpeedKeptEachStep = 0.94f;
constexpr float kRestingSpeed = 0.3f;
constexpr float kSlowEnoughToTap = 3;
constexpr Color kBarColor{143, 234, 255, 130};
constexpr float kBarWidth = 4;
constexpr float kShortestBar = 32;

}  // namespace

ScrollView::ScrollView(engine::Stage& stage)
    : DragView(stage), bar_(add(std::make_unique<engine::ColorLayer>(stage, kBarColor, Size{}), 1)) {
  setUpdate([this] { glide(); });
}

void ScrollView::setContentHeight(float height) {
  contentHeight_ = height;
  scrollTo(offset_);
}

void ScrollView::scrollTo(float offset) {
  offset_ = std::clamp(offset, 0.f, std::max(0.f, contentHeight_ - size().height));
  // An offset that had to be clamped means an end was reached, so the glide stops there.
  if (offset_ != offset) speed_ = 0;
  content().setPosition({0, size().height + offset_});
  placeBar();
  scrolled();
}

bool ScrollView::isGliding() const { return std::abs(speed_) > kSlowEnoughToTap; }

void ScrollView::glide() {
  if (std::abs(speed_) < kRestingSpeed) return;
  scrollTo(offset_ + speed_);
  speed_ *= kSpeedKeptEachStep;
}

void ScrollView::placeBar() {
  const Size view = size();
  bar_.setVisible(contentHeight_ > view.height);
  if (!bar_.isVisible()) return;
  // A view of 400 over content of 1600 gets a bar of 100. At offset 600 it is halfway, at y 150; y
  // grows upwards, hence the 1 - progress.
  const float length = std::max(kShortestBar, view.height * view.height / contentHeight_);
  const float progress = offset_ / (contentHeight_ - view.height);
  bar_.setSize({kBarWidth, length});
  bar_.setPosition({view.width - kBarWidth, (view.height - length) * (1 - progress)});
}

}  // namespace ui
