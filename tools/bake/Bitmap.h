// A picture in memory, with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool isBlank() const;

  // Gives transparent pixels the colour of their visible neighbours, which filtering would otherwise darken.
  void bleed();

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

std::string encodePng(const Bitmap& bitmap);
// Whatever is transparent lies on black.
std::string encodeJpg(Bitmap bitmap);

}  // namespace bake
