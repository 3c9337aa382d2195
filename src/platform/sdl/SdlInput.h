// Turns SDL's mouse, finger and key events into the stage's touches and back key.
#pragma once

#include "engine/Stage.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

class SdlInput {
 public:
  SdlInput(const SdlWindow& window, engine::Stage& stage);

  void deliver(const SDL_Event& event);

 private:
  engine::Touch mouseAt(int x, int y) const;
  engine::Touch finger(const SDL_TouchFingerEvent& event) const;

  const SdlWindow& window_;
  engine::Stage& stage_;
};

}  // namespace platform
