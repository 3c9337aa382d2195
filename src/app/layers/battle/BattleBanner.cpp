/*
 * Builds the win and lose banners as layers whose sprites already carry their actions. Both load
 * the game-over sheet before they make sprites from it, and both take their wings from `newWing`,
 * which turns one picture into a mirrored pair. A win brings the words together before the crest
 * appears, while a defeat shows all its parts from the start.
 */
#include "app/layers/battle/BattleBanner.h"

#include "configofgame.h"

namespace zenith {
namespace {

constexpr float kLeft = -1;
constexpr float kRight = 1;

Vec2 emblemPlace(const Display& display) { return display.centre + Vec2{0, 100}; }

// The picture is the left wing. It hangs on the emblem by its right edge, at the height `anchorY`.
std::unique_ptr<Sprite> newWing(const Display& display, std::string_view frame, float side, float anchorY) {
  auto wing = display.newSprite(frame, emblemPlace(display));
  wing->setMirrored(side == kRight);
  // The anchor is the inner edge, 1 for the left wing and 0 for the mirrored one, so both turn
  // about the emblem.
  wing->setAnchor({side == kRight ? 0.f : 1.f, anchorY});
  return wing;
}

}  // namespace

std::unique_ptr<Node> newWinBanner(const Display& display) {
  constexpr float kBeat = 0.3f;
  display.addSpriteFramesWithFile(GAME_IMAGE.GAME_OVER_FILE);
  const Vec2 emblem = emblemPlace(display);
  auto banner = display.newLayer();
  banner->add(display.newSprite("#game_over_win_text1.png", {-100, emblem.y}))
      .runAction(act::moveTo(kBeat, display.centre + Vec2{-99, 5}));
  banner->add(display.newSprite("#game_over_win_text2.png", {display.width + 100, emblem.y}))
      .runAction(act::moveTo(kBeat, display.centre + Vec2{99, 0}));

  // The rest appears when the words meet.
  Node& crest = banner->add(display.newNode(), -1);
  crest.setVisible(false);
  // The wings wait the same beat, so they start to open as the crest appears at 0.3 seconds and
  // are done at 0.6.
  crest.runAction(act::sequence({act::delay(kBeat), act::show()}));
  for (const float side : {kLeft, kRight}) {
    crest.add(newWing(display, "#game_over_win_wing.png", side, 0))
        .runAction(act::sequence({act::delay(kBeat), act::rotateTo(kBeat, 20 * side)}));
  }
  crest.add(display.newSprite("#game_over_win_light.png", emblem))
      .runAction(act::forever(act::rotateBy(1.5f, 360)));
  crest.add(display.newSprite("#game_over_win_bg.png", emblem));
  return banner;
}

std::unique_ptr<Node> newLoseBanner(const Display& display) {
  display.addSpriteFramesWithFile(GAME_IMAGE.GAME_OVER_FILE);
  auto banner = display.newLayer();
  for (const float side : {kLeft, kRight}) {
    Sprite& wing = banner->add(newWing(display, "#game_over_lose_wing.png", side, 1));
    // The left wing starts at 30 and the right one at -30, and both turn to 0 in a second.
    wing.setRotation(-30 * side);
    wing.runAction(act::rotateTo(1, 0));
  }
  banner->add(display.newSprite("#game_over_lose_bg.png", emblemPlace(display)));
  banner->add(display.newSprite("#game_over_lose_text.png", emblemPlace(display)))
      .runAction(act::moveTo(1, display.centre - Vec2{0, 50}));
  return banner;
}

}  // namespace zenith
