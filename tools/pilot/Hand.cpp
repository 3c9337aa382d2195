#include "pilot/Hand.h"

namespace zenith::pilot {

// At the edge of the screen the finger is put down anew in the middle, where no button is.
void Hand::drag(Vec2 motion) {
  if (motion == Vec2{}) return;
  const Rect screen = Rect::of(game_.stage().visibleSize());
  if (finger_ && !screen.contains(*finger_ + motion)) lift();
  if (!finger_) {
    finger_ = screen.centre();
    game_.stage().touchDown({.position = *finger_});
  }
  *finger_ += motion;
  game_.stage().touchMove({.position = *finger_});
}

void Hand::lift() {
  if (finger_) game_.stage().touchUp({.position = *finger_});
  finger_.reset();
}

void Hand::tap(Vec2 point) {
  lift();
  game_.tap(point);
}

void Hand::tap(std::string_view path) { tap(game_.get(path).worldBounds().centre()); }

}  // namespace zenith::pilot
