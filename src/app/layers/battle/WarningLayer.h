// The four seconds of sliding bands and blinking signs that announce a boss. It removes itself.
#pragma once

#include "app/layers/common/Layer.h"

namespace zenith {

class WarningLayer : public Layer {
 public:
  static constexpr float kSeconds = 4;
  // It is laid out for a screen of this height.
  static constexpr float kDesignHeight = 960;

  explicit WarningLayer(MyApp& app);

 private:
  // A row of equal sprites that slides sideways.
  struct Strip {
    std::string_view frame;
    int count = 0;
    Vec2 first;
    float spacing = 0;
    float travel = 0;
    float rotation = 0;
  };

  void addStrip(const Strip& strip);
  void addSigns();
  void addSign(std::string_view frame, float x, const engine::Action& fading);
};

}  // namespace zenith
