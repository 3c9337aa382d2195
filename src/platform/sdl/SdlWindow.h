// The window that stands in for a phone's screen. The picture keeps its shape, between black bars if need be.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/DrawList.h"
#include "engine/base/Platform.h"
#include "platform/sdl/Owned.h"

namespace platform {

class SdlWindow final : public engine::Graphics {
 public:
  // Opens as large as fits the display. `screen` is in points. Throws when there is no display.
  SdlWindow(const std::string& title, engine::Size screen);
  ~SdlWindow() override;

  float aspectRatio() const override { return screen_.width / screen_.height; }
  std::unique_ptr<engine::DecodedImage> decode(const std::string& file) override;

  void present(const engine::DrawList& list);
  bool isMinimised() const;

  // A place in the window as a point of the screen: from fractions of its size, and from mouse coordinates.
  engine::Vec2 pointAtFraction(engine::Vec2 fraction) const;
  engine::Vec2 pointAtMouse(int x, int y) const;

 private:
  engine::Size pixelSize() const;
  engine::Transform pointsToPixels() const;
  void fillBuffers(const engine::DrawList& list, const engine::Transform& toPixels);

  engine::Size screen_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;  // The same for every batch.
};

}  // namespace platform
