/*
 * Steps a fighter through its weapon levels and powerful mode, moving its beams and bullets as it
 * goes. The cycle counts steps and switches the fighter, while the demo node fires it and drops
 * bullets that leave the screen. The cycle is held by reference, so it keeps its place when
 * another demo takes it over.
 */
#include "app/layers/common/FiringDemo.h"

#include <algorithm>

#include "engine/Time.h"

namespace zenith {
namespace {

constexpr int kPowerfulSteps = 5 * engine::kStepsPerSecond;

}  // namespace

DemoCycle::DemoCycle(double secondsPerLevel)
    : stepsPerLevel_(static_cast<int>(engine::toSteps(secondsPerLevel))), stepsLeft_(stepsPerLevel_) {}

void DemoCycle::advance(Fighter& fighter) {
  if (--stepsLeft_ > 0) return;
  // Level 4 leads to 5, the powerful mode, and 5 % 5 + 1 leads back to 1.
  level_ = level_ % kPowerfulLevel + 1;
  if (level_ == kPowerfulLevel) {
    stepsLeft_ = kPowerfulSteps;
    fighter.powerful();
  } else {
    stepsLeft_ = stepsPerLevel_;
    fighter.setLevel(level_);
  }
}

// With both at 0 the next advance() falls through its countdown and moves to level 1.
void DemoCycle::restart() { level_ = stepsLeft_ = 0; }

int DemoCycle::level() const { return std::max(level_, 1); }

FiringDemo::FiringDemo(const Display& display, std::unique_ptr<Fighter> fighter, Vec2 fighterPosition)
    : Node(display.stage), bullets_(add(display.newNode())), fighter_(add(std::move(fighter), 1)) {
  setSize(display.size);
  fighter_.setPosition(fighterPosition);
}

void FiringDemo::start(DemoCycle& cycle) {
  fighter_.setLevel(cycle.level());
  after(DemoCycle::kStartDelaySeconds, [this, &cycle] { setUpdate([this, &cycle] { run(cycle); }); });
}

void FiringDemo::run(DemoCycle& cycle) {
  cycle.advance(fighter_);
  fighter_.run();
  for (Laser* beam : fighter_.laser()) beam->update();
  for (auto& bullet : fighter_.fire()) bullets_.add(std::move(bullet));

  const Rect screen = Rect::of(stage().visibleSize());
  for (Bullet& bullet : bullets_.children<Bullet>()) {
    bullet.run();
    if (!screen.contains(bullet.position())) bullet.removeFromParent();
  }
}

}  // namespace zenith
