// An image of which only a share, from the left, is shown.
#pragma once

#include <algorithm>

#include "engine/ui/Image.h"

namespace ui {

class ProgressBar : public Image {
 public:
  using Image::Image;

  float percent() const { return percent_; }
  // Held to 0 to 100.
  void setPercent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

 protected:
  void draw(engine::DrawList& list, const engine::Brush& brush) const override {
    if (!frame() || percent_ == 0) return;
    const float share = percent_ / 100;
    list.addFramePart(brush, {0, 0, size().width * share, size().height}, *frame(), {0, 0, share, 1});
  }

 private:
  float percent_ = 100;
};

}  // namespace ui
