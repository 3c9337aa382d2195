/*
 * Writes a level and its share of experience, and can replay the way there from an earlier state.
 * show() sets the state to end on, and playAnimation() then counts up to it, one step per update.
 * show() has to come first, because the band it stores is read by the rest.
 */
#include "app/layers/hangar/ExperienceGauge.h"

#include "app/layers/common/ItemInfo.h"

namespace zenith {
namespace {

constexpr float kWaitSeconds = 0.5f;
constexpr float kPercentEachStep = 5;
constexpr float kFull = 100;

}  // namespace

ExperienceGauge::ExperienceGauge(engine::Stage& stage, ui::Label& level, ui::ProgressBar& bar)
    : Node(stage), label_(level), bar_(bar) {
  setTouchListener({.began = [this](const engine::Touch&) {
    // The level is set when counting starts, so a touch during the wait before it cancels nothing.
    if (runningLevel_) stopAnimation();
    return engine::Claim::Ignore;
  }});
}

void ExperienceGauge::show(const rules::LevelBand& band, rules::Progress progress, ui::Color color) {
  band_ = band;
  shown_ = progress;
  label_.setColor(color);
  bar_.setColor(color);
  stopAnimation();
}

void ExperienceGauge::playAnimation(rules::Progress from) {
  after(kWaitSeconds, [this, from] {
    runningLevel_ = from.level;
    write(from.level, band_->percent(from));
    setUpdate([this] { count(); });
  });
}

// Adds 5 percent per call. From level 3 at 90 to level 4 at 10: 95, then 100 turns into level 4 at
// 0, then 5, and the next step reaches 10 and stops.
void ExperienceGauge::count() {
  const float percent = bar_.percent() + kPercentEachStep;
  if (*runningLevel_ >= shown_.level && percent >= band_->percent(shown_)) return stopAnimation();
  if (percent >= kFull) return write(++*runningLevel_, 0);
  bar_.setPercent(percent);
}

void ExperienceGauge::stopAnimation() {
  stopAllActions();
  setUpdate(nullptr);
  runningLevel_.reset();
  // At the top level the bar is shown full, whatever the experience says.
  write(shown_.level, shown_.level == band_->maxLevel() ? kFull : band_->percent(shown_));
}

void ExperienceGauge::write(int level, float percent) {
  label_.setText(levelText(level, band_->maxLevel()));
  bar_.setPercent(percent);
}

}  // namespace zenith
