/*
 * Dims the screen and frames a target, swallowing touches outside it. A touch on the target runs
 * the handler once and is then ignored here, so it goes on to the control below.
 */
#include "app/layers/guide/GuidLayer.h"

#include "app/layers/guide/Tutorial.h"

namespace zenith {

GuideLayer::GuideLayer(MyApp& app)
    : Layer(app),
      frame_(add(display.newSprite("#guide_yindaoicon2.png"))),
      arrowFoot_(frame_.emplace<Node>()) {
  setVisible(false);
  add(display.newColorLayer(tutorial::kDimming), -1);

  Sprite& arrow = arrowFoot_.add(display.newSprite("#guide_yindaoicon1.png"));
  arrow.setAnchor({0.5f, 0});
  arrow.setScale(0.8f);
  arrow.runAction(act::forever(act::sequence({act::moveBy(0.3f, {0, 30}), act::moveBy(0.3f, {0, -30})})));

  setTouchListener({.began = [this](const engine::Touch& touch) { return touched(touch.position); },
                    .covers = [this](Vec2 point) { return covers(point); }});
}

void GuideLayer::showGuideLayer(Vec2 pos, Size size, std::function<void()> handler) {
  setVisible(true);
  target_ = Rect::around(pos, size);
  frame_.setPosition(pos);
  frame_.setSize({size.width + 44, size.height + 42});
  arrowFoot_.setPosition({frame_.size().width / 2, frame_.size().height});
  // Without a new handler, one that still waits is kept and serves the new target.
  if (handler) handler_ = std::move(handler);
}

// The point comes in world coordinates and the target is in the layer's own.
bool GuideLayer::covers(Vec2 point) const { return !target_.contains(toWorld().unapply(point)); }

engine::Claim GuideLayer::touched(Vec2 point) {
  if (covers(point)) return engine::Claim::Swallow;
  // The handler is taken out before it runs, so it can itself set the next target and handler.
  if (const auto handler = std::exchange(handler_, nullptr)) handler();
  return engine::Claim::Ignore;
}

}  // namespace zenith
