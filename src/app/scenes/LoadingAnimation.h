// The animation shown on the way into a battle and out of it: it opens, idles for two seconds and closes.
#pragma once

#include "engine/Skeleton.h"

namespace zenith {

class LoadingAnimation : public engine::Skeleton {
 public:
  // Each is optional.
  struct Moments {
    std::function<void()> opened;
    std::function<void()> closing;
    std::function<void()> closed;
  };

  LoadingAnimation(engine::Stage& stage, Moments moments);

 private:
  void movementCompleted(std::string_view movement);

  Moments moments_;
};

}  // namespace zenith
