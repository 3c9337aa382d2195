// Textures without a graphics device, and a painter that shows a draw list as the window would. Pixels are
// read only when a picture is taken.
#pragma once

#include "engine/DrawList.h"
#include "engine/base/Platform.h"

namespace platform {

class HeadlessGraphics final : public engine::Graphics {
 public:
  explicit HeadlessGraphics(float aspectRatio) : aspectRatio_(aspectRatio) {}

  float aspectRatio() const override { return aspectRatio_; }
  std::unique_ptr<engine::DecodedImage> decode(const std::string& file) override;

  // False when the file cannot be written.
  static bool savePng(const engine::DrawList& list, const std::string& file, float pixelsPerPoint = 1);

  // What the textures would take of a graphics device's memory.
  struct Usage {
    std::size_t bytes = 0;
    std::size_t peakBytes = 0;
  };
  const Usage& textureUsage() const { return usage_; }

 private:
  float aspectRatio_;
  Usage usage_;
};

}  // namespace platform
