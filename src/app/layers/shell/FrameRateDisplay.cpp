/*
 * Shows the stage's frame rate, reading it on each update but setting the label's text only when
 * the number has changed.
 */
#include "app/layers/shell/FrameRateDisplay.h"

#include <fmt/core.h>

#include "engine/Stage.h"

namespace zenith {

FrameRateDisplay::FrameRateDisplay(engine::Stage& stage) : Label(stage, "", ui::kSystemFont, 12) {
  setAnchor({0, 0});
  setPosition({3, 0});
  setOpacity(110);
  setUpdate([this, shown = 0]() mutable {
    const int rate = this->stage().frameRate();
    if (std::exchange(shown, rate) != rate) setText(fmt::format("{} fps", rate));
  });
}

}  // namespace zenith
