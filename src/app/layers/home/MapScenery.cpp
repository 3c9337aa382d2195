/*
 * Builds two layers of sprites for the map: a column of background tiles stacked from y 0 up to
 * the wanted height, and a set of bodies at fixed spots, several of which spin, drift or play
 * frames for ever. The caller owns each returned layer and its sprites with it.
 */
#include "app/layers/home/MapScenery.h"

#include <fmt/core.h>

namespace zenith::MapScenery {
namespace {

constexpr float kSecondsPerTurn = 400;

engine::AnimationRef pulsarAnimation(const Display& display) {
  engine::Animation pulsar{.secondsPerFrame = 0.08f};
  for (int i = 0; i < 10; ++i) {
    // The frames are every fourth picture, from star3.png to star39.png, and one pass takes 0.8
    // seconds.
    pulsar.frames.push_back(display.stage.resources().picture(fmt::format("star{}.png", 3 + 4 * i)));
  }
  return std::make_shared<const engine::Animation>(std::move(pulsar));
}

}  // namespace

std::unique_ptr<Node> newBg(const Display& display, double height) {
  auto layer = display.newNode();
  float top = 0;
  do {
    Sprite& tile = layer->add(display.newSprite("res/bg/worldMap.jpg", {0, top}));
    // Without a frame the tile may add no height, and the loop would never reach its end.
    if (!tile.frame()) break;
    tile.setAnchor({0, 0});
    top += tile.size().height;
  } while (top < height);
  return layer;
}

std::unique_ptr<Node> newStar(const Display& display) {
  auto layer = display.newNode();
  const auto place = [&](std::string_view picture, Vec2 position, float scale) -> Sprite& {
    Sprite& sprite = layer->add(display.newSprite(picture, position));
    sprite.setScale(scale);
    return sprite;
  };
  // The moves are relative, so both rocks can share this one action from their own starting
  // points.
  const engine::Action drift =
      act::forever(act::sequence({act::moveBy(20, {-400, 0}), act::moveBy(20, {400, 0})}));

  place("#earth.png", {500, 200}, 1);
  place("#proStar.png", {250, 300}, 0.7f);
  Sprite& sun = place("#fireBall (1).png", {550, 1000}, 3);
  sun.setRotation(180);
  sun.loop(display.stage.resources().sharedAnimation("fireBall", "fireBall ({}).png", 10, 0.12f));
  place("#haha.png", {200, 1800}, 1).runAction(act::forever(act::rotateBy(kSecondsPerTurn, 360)));
  place("#bigStone.png", {400, 2600}, 1.5f).runAction(drift);
  place("#smallStar.png", {500, 2600}, 1.5f).runAction(drift);
  place("#star3.png", {400, 3400}, 4).loop(pulsarAnimation(display));
  place("#star2.png", {300, 4200}, 2).runAction(act::forever(act::rotateBy(kSecondsPerTurn, -360)));
  place("#xingyun.png", {320, 4600}, 2);
  return layer;
}

}  // namespace zenith::MapScenery
