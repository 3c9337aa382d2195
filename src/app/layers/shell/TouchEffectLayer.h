// The ripple that marks each touch on the home scene. It keeps no touch from the controls.
#pragma once

#include "app/layers/common/Layer.h"

namespace zenith {

class TouchEffectLayer : public Layer {
 public:
  explicit TouchEffectLayer(MyApp& app);

 private:
  void playAt(Vec2 point);

  Sprite& ripple_;
  engine::AnimationRef animation_;
};

}  // namespace zenith
