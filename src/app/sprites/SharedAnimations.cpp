/*
 * Hands out the battle's animations from the stage's shared resources, loading a sheet on the
 * first request for its name, and plays the burn one as a one-off explosion.
 */
#include "app/sprites/SharedAnimations.h"

#include "configofgame.h"

namespace zenith {
namespace {

engine::AnimationRef shared(const Display& display, std::string_view name, std::string_view sheet,
                            std::string_view pattern, int count, float secondsPerFrame) {
  // The lookup comes first, so a known name costs no second load and its other arguments are
  // ignored. On a miss the sheet must go in before the animation, whose frames come from it.
  engine::Resources& resources = display.stage.resources();
  if (engine::AnimationRef known = resources.findAnimation(name)) return known;
  resources.addSheet(sheet);
  return resources.sharedAnimation(name, pattern, count, secondsPerFrame);
}

}  // namespace

engine::AnimationRef burnAnimation(const Display& display) {
  return shared(display, "burn", GAME_IMAGE.ANIMATION_BURN_FILE, "burn{}.png", 6, 0.1f);
}

engine::AnimationRef hitAnimation(const Display& display) {
  return shared(display, "hit", GAME_IMAGE.ANIMATION_HIT_FILE, "hit{}.png", 5, 0.025f);
}

engine::AnimationRef bombAnimation(const Display& display) {
  return shared(display, "bb2", GAME_IMAGE.BB_ANIM_FILE, "bb2_{}.png", 21, 0.1f);
}

void explode(const Display& display, Vec2 position, float scale, float delaySeconds) {
  constexpr int kZ = 10;
  const engine::AnimationRef burn = burnAnimation(display);
  Sprite& blast =
      display.stage.scene()->add(std::make_unique<Sprite>(display.stage, burn->frames.front()), kZ);
  blast.setPosition(position);
  blast.setScale(scale);
  // A delayed blast is hidden until `show`, or its first frame would stand still on the scene
  // through the delay.
  blast.setVisible(delaySeconds == 0);
  blast.runAction(
      act::sequence({act::delay(delaySeconds), act::show(), act::animate(burn), act::removeSelf()}));
}

}  // namespace zenith
