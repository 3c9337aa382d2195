// Drives the consolidate page's level label and experience bar, which count up after a success. Any touch
// that reaches this node cuts the count short, and goes on to the controls behind it.
#pragma once

#include <optional>

#include "app/rules/Consolidation.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace zenith {

class ExperienceGauge : public engine::Node {
 public:
  ExperienceGauge(engine::Stage& stage, ui::Label& level, ui::ProgressBar& bar);

  // Ends any count, running or still to start.
  void show(const rules::LevelBand& band, rules::Progress progress, ui::Color color);
  // After a short wait, counts from `from` to what is being shown, bar by bar.
  void playAnimation(rules::Progress from);

 private:
  void count();
  void stopAnimation();
  void write(int level, float percent);

  ui::Label& label_;
  ui::ProgressBar& bar_;
  std::optional<rules::LevelBand> band_;
  rules::Progress shown_;
  std::optional<int> runningLevel_;  // While it counts.
};

}  // namespace zenith
