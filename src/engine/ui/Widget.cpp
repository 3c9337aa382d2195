/*
 * Finds widgets by name and turns raw touches into presses and taps. A touch that begins in the
 * box is swallowed, the pressed state follows the finger, and a lift while still pressed, hit and
 * live counts as a tap. State changes reach subclasses through stateChanged.
 */
#include "engine/ui/Widget.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Stage.h"

namespace ui {

using engine::Claim;
using engine::Touch;

Widget::Widget(engine::Stage& stage) : Node(stage) { setAnchor({0.5f, 0.5f}); }

// Searches level by level, also through nodes that are no widgets. It settles on the first match
// for each part of the path: if the nearest "Panel" has no "Label", "Panel/Label" gives null even
// where another panel has one.
Widget* Widget::find(std::string_view path) {
  const std::size_t slash = path.find('/');
  std::vector<const Node*> breadthFirst{this};
  for (std::size_t next = 0; next < breadthFirst.size(); ++next) {
    for (Node& child : breadthFirst[next]->children()) {
      auto* widget = dynamic_cast<Widget*>(&child);
      if (widget && widget->name_ == path.substr(0, slash)) {
        return slash == std::string_view::npos ? widget : widget->find(path.substr(slash + 1));
      }
      breadthFirst.push_back(&child);
    }
  }
  return nullptr;
}

void Widget::reportMissing(std::string_view path, Widget& standIn) const {
  stage().resources().reportFault(fmt::format("\"{}\" has no fitting widget \"{}\"", name_, path));
  standIn.setVisible(false);
}

void Widget::setTouchable(bool touchable) {
  // The listener is set on a change from untouchable to touchable. Turning it off leaves the
  // listener in place, so the handlers check touchable_ themselves.
  if (std::exchange(touchable_, touchable) || !touchable) return;
  setTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); },
                    .moved = [this](const Touch& touch) { setPressed(isHit(touch.position) && isLive()); },
                    .ended = [this](const Touch& touch) { touchEnded(touch); },
                    .cancelled = [this](const Touch&) { setPressed(false); },
                    .covers = [this](Vec2 point) { return touchable_ && isHit(point); }});
}

void Widget::onTap(std::function<void()> handler) {
  tapHandler_ = std::move(handler);
  setTouchable(true);
}

void Widget::onPress(std::function<void()> handler) {
  pressHandler_ = std::move(handler);
  setTouchable(true);
}

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Disabling ends a press, so enabling the widget again does not by itself revive it.
  pressed_ = pressed_ && enabled;
  stateChanged();
}

bool Widget::isLive() const {
  for (const Node* node = this; node; node = node->parent()) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (widget && !widget->enabled_) return false;
  }
  return isShown();
}

bool Widget::isHit(Vec2 screenPoint) const {
  const Rect box = worldBounds();
  // An empty box is never hit, even with a least touch size. Otherwise a box of 40 by 100 with a
  // least size of 64 counts as 64 by 100 around its centre.
  if (box.width <= 0 || box.height <= 0) return false;
  const Size area{std::max(box.width, leastTouchSize_), std::max(box.height, leastTouchSize_)};
  return Rect::around(box.centre(), area).contains(screenPoint);
}

Claim Widget::touchBegan(const Touch& touch) {
  if (!touchable_ || !isHit(touch.position)) return Claim::Ignore;
  setPressed(isLive());
  if (const auto handler = pressHandler_; handler && pressed_) handler();
  return Claim::Swallow;
}

void Widget::touchEnded(const Touch& touch) {
  // Worked out first, because setPressed clears the flag it depends on.
  const bool isTap = pressed_ && isHit(touch.position) && isLive();
  setPressed(false);
  if (isTap) tapped();
}

void Widget::tapped() {
  if (const auto handler = tapHandler_) handler();
}

void Widget::setPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) stateChanged();
}

}  // namespace ui
