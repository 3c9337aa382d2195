/*
 * A single hidden sprite serves every touch, moved to the point and animated from there.
 */
#include "app/layers/shell/TouchEffectLayer.h"

namespace zenith {

TouchEffectLayer::TouchEffectLayer(MyApp& app) : Layer(app), ripple_(add(display.newSprite("#TE_0001.png"))) {
  ripple_.setVisible(false);
  engine::Animation frames = stage().resources().numberedAnimation("TE_000{}.png", 7, 1.f / 7);
  frames.restoresFirstFrame = true;
  animation_ = stage().resources().addAnimation("toucheffect", std::move(frames));

  setTouchListener({.began = [this](const engine::Touch& touch) {
    playAt(touch.position);
    return engine::Claim::Ignore;
  }});
}

void TouchEffectLayer::playAt(Vec2 point) {
  ripple_.setPosition(point);
  // Visibility doubles as the sign that the animation is running, since the sequence ends by
  // hiding the sprite. A touch in between only moves it.
  if (ripple_.isVisible()) return;
  ripple_.setVisible(true);
  ripple_.runAction(act::sequence({act::animate(animation_), act::hide()}));
}

}  // namespace zenith
