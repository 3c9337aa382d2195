// The frames drawn a second, small, in the lower-left corner.
#pragma once

#include "engine/ui/Label.h"

namespace zenith {

class FrameRateDisplay : public ui::Label {
 public:
  explicit FrameRateDisplay(engine::Stage& stage);
};

}  // namespace zenith
