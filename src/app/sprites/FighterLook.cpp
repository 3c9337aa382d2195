/*
 * Builds the separate sprites of a fighter: body, flames, glow, sparkle, gun points and wingmen.
 * Most go through `newPart`, which loads a picture and sets its place and scale. The functions
 * mostly return parts that the caller adds at a depth of its choice; `addGunPoints` adds its two
 * itself.
 */
#include "app/sprites/FighterLook.h"

#include <fmt/core.h>

namespace zenith::fighterLook {
namespace {

std::unique_ptr<Sprite> newPart(const Display& display, std::string_view picture, Vec2 position,
                                float scale) {
  auto part = display.newSprite(picture, position);
  part->setScale(scale);
  return part;
}

}  // namespace

std::string bodyPicture(int series) { return fmt::format("res/player/plane{}.png", series); }

std::unique_ptr<Sprite> newBody(const Display& display, int series) {
  return newPart(display, bodyPicture(series), {}, P_SCALE);
}

std::unique_ptr<Sprite> newEngineFlame(const Display& display) {
  return newPart(display, "res/player/jets/1.png", {0, -50}, 1);
}

std::unique_ptr<Sprite> newBaseGlow(const Display& display, int quality, float y) {
  return newPart(display, fmt::format("res/player/bottom/p_bottom{}.png", quality), {0, y}, 0.5f);
}

std::unique_ptr<Sprite> newSparkle(const Display& display) {
  // The frame sheet has to be loaded first, since the names with `#` and the animation are looked
  // up among its frames.
  display.addSpriteFramesWithFile("res/animation/pot");
  auto sparkle = display.newSprite("#pot_1.png", {0, -5});
  sparkle->loop(display.stage.resources().sharedAnimation("pot", "pot_{}.png", 2, 0.05f));
  return sparkle;
}

void addGunPoints(const Display& display, Node& fighter, int series, int z) {
  const std::string picture = fmt::format("res/player/gunpoints/{}.png", series);
  // Series 3 carries its guns further out than the others.
  const float x = series == 3 ? 35 : 25;
  // The tags let the pair be found again later, when `Player::hideGunPoints` hides them.
  fighter.add(newPart(display, picture, {-x, 3}, 0.5f), z, kLeftGunPointTag);
  fighter.add(newPart(display, picture, {x, 3}, 0.5f), z, kRightGunPointTag);
}

std::unique_ptr<Node> newWingman(const Display& display, int series, float x) {
  // The scale of 0.8 is set on the picture and not on the holder, so a beam hung on the holder is
  // not shrunk with it.
  auto holder = display.newNode();
  holder->setPosition({x, -30});
  holder->add(newPart(display, fmt::format("res/player/wings/{}.png", series), {}, 0.8f));
  return holder;
}

// The colour follows the body's series, not the wingman's. The flame sits 30 below the wingman's
// holder and is placed relative to the fighter.
std::unique_ptr<Sprite> newWingmanFlame(const Display& display, int bodySeries, float x) {
  const std::string_view flame = bodySeries == 2 ? "res/player/jets/blue.png" : "res/player/jets/purple.png";
  return newPart(display, flame, {x, -60}, 0.5f);
}

}  // namespace zenith::fighterLook
