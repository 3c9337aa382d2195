/*
 * Turns touches on the battlefield's root into motion of the fighter. The first finger that lands
 * while the fighter can be steered owns the drag until it ends or is cancelled. Each of its moves
 * shifts the fighter by the distance since the finger's last event, within the display.
 */
#include "app/layers/battle/Steering.h"

#include <algorithm>

#include "engine/base/Platform.h"

namespace zenith {

using engine::Touch;

Steering::Steering(Battlefield& field) : field_(field) {
  field.root.setTouchListener({.began =
                                   [this](const Touch& touch) {
                                     began(touch);
                                     return engine::Claim::Share;
                                   },
                               .moved = [this](const Touch& touch) { moved(touch); },
                               .ended = [this](const Touch& touch) { ended(touch); },
                               .cancelled = [this](const Touch& touch) { ended(touch); }});
}

// A finger that lands during a pause gets no drag, even if it is still down when play goes on.
void Steering::began(const Touch& touch) {
  if (canSteer() && !drag_) drag_ = touch;
}

void Steering::moved(const Touch& touch) {
  if (!drag_ || drag_->finger != touch.finger) return;
  // The finger is followed through a pause too, or the fighter would jump when the pause ends.
  const Vec2 motion = touch.position - std::exchange(drag_->position, touch.position);
  if (!canSteer()) return;

  // Motion past an edge is dropped, not saved up, so the fighter turns back as soon as the finger
  // does.
  constexpr Vec2 kMargin{Player::w / 4, Player::h / 4};
  const Vec2 wanted = field_.fighter.position() + motion;
  field_.fighter.setPosition({std::clamp(wanted.x, kMargin.x, field_.display.width - kMargin.x),
                              std::clamp(wanted.y, kMargin.y, field_.display.height - kMargin.y)});
}

void Steering::ended(const Touch& touch) {
  if (!drag_) return field_.display.stage.platform().log.write("ERROR:touchpos not Exit");
  if (drag_->finger == touch.finger) endDrag();
}

}  // namespace zenith
