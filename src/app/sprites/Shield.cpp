/*
 * Counts the shield's ticks and turns them into its steady, blinking and bursting phases. `raise`
 * restarts the shimmer and the look; `run` then steps the count and, at the burst, sends the
 * command to clear enemy fire. The count stands still while the shield is hidden.
 */
#include "app/sprites/Shield.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/sprites/BattleEvents.h"

namespace zenith {
namespace {

constexpr int kBlinkTime = 120;
constexpr int kBurstTime = 240;
constexpr int kEndTime = 300;
constexpr int kTicksPerBlink = 15;
constexpr float kScale = 2;
constexpr float kBurstScale = 30;

}  // namespace

Shield::Shield(const Display& display, int bodySeries) : Sprite(display.stage) {
  const std::string name = fmt::format("pt{}", bodySeries);
  // The fourth series' sheet has the third's frame names.
  const std::string frames = fmt::format("pt{}_{{}}.png", std::min(bodySeries, 3));
  display.addSpriteFramesWithFile("res/animation/" + name);
  shimmer_ = stage().resources().sharedAnimation(name, frames, 8, 0.1f);
  setVisible(false);
}

void Shield::raise() {
  // A negative time is extra life and is kept: at -300 it has 600 ticks to go, while 200 goes back
  // to 0.
  time_ = std::min(time_, 0);
  stopAllActions();  // A burst may still be growing.
  loop(shimmer_);
  setScale(kScale);
  setOpacity(255);
  setVisible(true);
}

void Shield::run() {
  if (!isVisible()) return;
  const int time = time_++;
  if (time == kEndTime) {
    stopAllActions();
    setVisible(false);
  } else if (time == kBurstTime) {
    setOpacity(255);
    runAction(act::scaleTo(1, kBurstScale));
    command::send(stage(), command::kClearEnemyAttack);
  } else if (time > kBlinkTime && time % kTicksPerBlink == 0) {
    // Ticks 150 and 180 hide it, 165 and 195 show it. Only the opacity changes, since `run` does
    // nothing once the shield is invisible.
    setOpacity(time % (2 * kTicksPerBlink) == 0 ? 0 : 255);
  }
}

}  // namespace zenith
