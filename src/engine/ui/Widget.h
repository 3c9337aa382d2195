// The base of the interface's elements: a named node, anchored at its centre, that can be tapped.
#pragma once

#include <string>

#include "engine/Node.h"

namespace ui {

using engine::Color;
using engine::Rect;
using engine::Size;
using engine::Vec2;

class Widget : public engine::Node {
 public:
  explicit Widget(engine::Stage& stage);

  const std::string& name() const { return name_; }
  void setName(std::string_view name) { name_ = name; }

  // The nearest descendant of that name; "Panel/Label" looks for the label within the panel.
  Widget* find(std::string_view path);
  // As `find`. One that is missing or of another type is a resource fault; a hidden one stands in for it.
  template <class T = Widget>
  T& get(std::string_view path) {
    if (T* found = dynamic_cast<T*>(find(path))) return *found;
    T& standIn = emplace<T>();
    reportMissing(path, standIn);
    return standIn;
  }

  // A touchable widget swallows the touches that begin in its box, whether or not it acts on them.
  void setTouchable(bool touchable);
  bool isTouchable() const { return touchable_; }
  // Called when a finger that went down on the widget lifts on it, unless another touchable widget, such as a
  // dialog's backdrop, has come in front meanwhile. Makes the widget touchable.
  void onTap(std::function<void()> handler);
  // Called when a finger goes down on the widget. Makes the widget touchable.
  void onPress(std::function<void()> handler);
  // Neither a disabled widget nor any widget within it acts on a touch.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // Shown and enabled, as are all its ancestors.
  bool isLive() const;

 protected:
  static constexpr float kFingerSize = 64;

  bool isPressed() const { return pressed_; }
  // The box on the screen in which a touch counts, grown where needed to be at least this wide and high.
  void setLeastTouchSize(float size) { leastTouchSize_ = size; }
  bool isHit(Vec2 screenPoint) const;
  // Called when the widget is pressed, released, enabled or disabled.
  virtual void stateChanged() {}
  virtual void tapped();

 private:
  engine::Claim touchBegan(const engine::Touch& touch);
  void touchEnded(const engine::Touch& touch);
  void setPressed(bool pressed);
  void reportMissing(std::string_view path, Widget& standIn) const;

  std::string name_;
  std::function<void()> tapHandler_;
  std::function<void()> pressHandler_;
  float leastTouchSize_ = 0;
  bool touchable_ = false;
  bool enabled_ = true;
  bool pressed_ = false;
};

}  // namespace ui
