/*
 * Builds the whole boss warning in its constructor and leaves the rest to timed actions. Bands
 * above the signs slide left and those below slide right, and all have faded by 3.5 seconds,
 * before the layer removes itself at 4.
 */
#include "app/layers/battle/WarningLayer.h"

namespace zenith {

WarningLayer::WarningLayer(MyApp& app) : Layer(app) {
  constexpr std::string_view kArrow = "#warning_arrow.png";
  // The last of the 80 arrows starts at 675 + 79 * 35 = 3440 and stops at 880, so the band has no
  // gap at its tail while it shows.
  addStrip(
      {.frame = kArrow, .count = 80, .first = {675, 650}, .spacing = 35, .travel = -2560, .rotation = 180});
  addStrip({.frame = "#warning_e.png", .count = 4, .first = {640, 600}, .spacing = 300, .travel = -960});
  addSigns();
  addStrip({.frame = "#warning_c.png", .count = 4, .first = {0, 400}, .spacing = -300, .travel = 960});
  addStrip({.frame = kArrow, .count = 80, .first = {-35, 350}, .spacing = -35, .travel = 2560});

  app.audioUtil.playEffect(GAME_SOUND.WARNING_EFFECT);
  runAction(act::sequence({act::delay(kSeconds), act::removeSelf()}));
}

void WarningLayer::addStrip(const Strip& strip) {
  Node& row = add(display.newNode());
  for (int i = 0; i < strip.count; ++i) {
    const Vec2 place = strip.first + Vec2{strip.spacing * static_cast<float>(i), 0};
    row.add(display.newSprite(strip.frame, place)).setRotation(strip.rotation);
  }
  row.runAction(act::moveBy(3.5f, {strip.travel, 0}));
  row.runAction(act::sequence({act::delay(3), act::fadeOut(0.5f)}));
}

void WarningLayer::addSigns() {
  const engine::Action steady = act::sequence({act::fadeIn(1), act::delay(2), act::fadeOut(0.5f)});
  const engine::Action blinking = act::repeat(act::sequence({act::fadeIn(0.5f), act::fadeOut(0.5f)}), 3);
  addSign("#warning_img.png", 100, steady);
  addSign("#warning_img.png", 540, steady);
  addSign("#warning_white.png", 320, blinking);
  // Half a second behind the white sign, so one fades in while the other fades out.
  addSign("#warning_black.png", 320, act::sequence({act::delay(0.5f), blinking}));
}

void WarningLayer::addSign(std::string_view frame, float x, const engine::Action& fading) {
  Sprite& sign = add(display.newSprite(frame, {x, 500}));
  sign.setOpacity(0);
  sign.runAction(fading);
}

}  // namespace zenith
