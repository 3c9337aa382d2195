/*
 * Chooses the button's picture or tint from its state at every draw, so no finished look is
 * stored. The caption is a child label made on first demand. Its colour is pushed to it by
 * stateChanged(), which title() and setTitleColor() also call.
 */
#include "engine/ui/Button.h"

#include "engine/Stage.h"

namespace ui {
namespace {

constexpr Color kPressedTint{185, 195, 215};
constexpr Color kDisabledTint{120, 120, 130};
constexpr Color kDisabledTitle{170, 178, 196};
constexpr float kTitleMargin = 12;

}  // namespace

Button::Button(engine::Stage& stage) : Image(stage) {
  setTouchable(true);
  setLeastTouchSize(kFingerSize);
}

Button::Button(engine::Stage& stage, std::string_view picture) : Button(stage) { setPicture(picture); }

void Button::setStatePicture(State state, std::string_view picture) {
  pictures_[static_cast<std::size_t>(state)] = stage().resources().picture(picture);
}

void Button::setHighlighted(bool highlighted) { highlighted_ = highlighted; }

Label& Button::title() {
  if (!title_) {
    title_ = emplace<Label>();
    title_->setPosition(size().centre());
    title_->setFitSize({size().width - 2 * kTitleMargin, size().height});
    // A caption first asked for while the button is disabled must start in the disabled colour.
    stateChanged();
  }
  return *title_.get();
}

void Button::setTitleColor(Color color) {
  titleColor_ = color;
  stateChanged();
}

void Button::stateChanged() {
  if (title_) title_->setColor(isEnabled() ? titleColor_ : kDisabledTitle);
}

void Button::draw(engine::DrawList& list, const engine::Brush& brush) const {
  const auto drawAs = [&](State state, Color tintOfNormal) {
    // A picture for the state is drawn with the brush as it is; the tint applies only when the
    // normal picture stands in for it.
    if (pictureOf(state)) return list.addFrame(brush, Rect::of(size()), *pictureOf(state));
    Image::draw(list, {brush.transform, brush.color * tintOfNormal});
  };
  // Disabled wins over highlighted, and highlighted over pressed, so a chosen tab does not show a
  // press.
  if (!isEnabled()) return drawAs(State::Disabled, kDisabledTint);
  if (highlighted_) return drawAs(State::Highlighted, {});
  if (isPressed()) return drawAs(State::Pressed, kPressedTint);
  Image::draw(list, brush);
}

}  // namespace ui
