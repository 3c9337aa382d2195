/*
 * Sets up the layers of a battle under one root, with the fighter in front, and floats captions up
 * from it.
 */
#include "app/layers/battle/Battlefield.h"

namespace zenith {

Battlefield::Battlefield(const Display& display, Node& root, std::unique_ptr<Player> player)
    : display(display),
      root(root),
      enemyLayer(root.add(display.newLayer(), 0)),
      playerBulletLayer(root.add(display.newLayer(), 1)),
      pickupLayer(root.add(display.newLayer(), 2)),
      enemyBulletLayer(root.add(display.newLayer(), 3)),
      fighter(root.add(std::move(player), 4)) {}

// The caption starts at the fighter's present position without following it, and removes itself
// after 0.7 seconds.
void Battlefield::showSpFlyUpAndDisapper(std::string_view frame) const {
  constexpr int kCaptionZ = 100;
  root.add(display.newSprite(frame, fighter.position()), kCaptionZ)
      .runAction(act::sequence({act::moveBy(0.5f, {0, 50}), act::fadeOut(0.2f), act::removeSelf()}));
}

}  // namespace zenith
