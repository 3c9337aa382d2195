/*
 * Passes SDL events on to the stage, with positions turned into screen points by the window. The
 * left mouse button acts as one more finger with a number of its own, and the back key counts when
 * it is released.
 */
#include "platform/sdl/SdlInput.h"

#include <limits>

namespace platform {
namespace {

constexpr int kMouseFinger = -1;

}  // namespace

SdlInput::SdlInput(const SdlWindow& window, engine::Stage& stage) : window_(window), stage_(stage) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // Else a real touch would also come as the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
}

engine::Touch SdlInput::mouseAt(int x, int y) const { return {kMouseFinger, window_.pointAtMouse(x, y)}; }

engine::Touch SdlInput::finger(const SDL_TouchFingerEvent& event) const {
  // Keeps the low 31 bits of SDL's 64-bit id, so the number is never negative and cannot meet the
  // mouse's -1.
  return {static_cast<int>(event.fingerId & std::numeric_limits<int>::max()),
          window_.pointAtFraction({event.x, event.y})};
}

void SdlInput::deliver(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) stage_.touchDown(mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) stage_.touchUp(mouseAt(event.button.x, event.button.y));
      break;
    // Moves are sent whether or not the button is held, so the stage can get them without a
    // touchDown before.
    case SDL_MOUSEMOTION: stage_.touchMove(mouseAt(event.motion.x, event.motion.y)); break;
    case SDL_FINGERDOWN: stage_.touchDown(finger(event.tfinger)); break;
    case SDL_FINGERMOTION: stage_.touchMove(finger(event.tfinger)); break;
    case SDL_FINGERUP: stage_.touchUp(finger(event.tfinger)); break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) stage_.pressBackKey();
      break;
    default: break;
  }
}

}  // namespace platform
