/*
 * Encodes bitmaps as PNG or JPEG in memory and repairs the colour of transparent pixels. The stb
 * writer produces both formats and passes its output piece by piece to a callback that appends to
 * a string. For PNG its compressor is replaced by zlib.
 */
#include "bake/Bitmap.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>

#include "bake/Error.h"

namespace {

// Several times quicker than stb's own compressor, and smaller too.
unsigned char* deflateQuickly(const unsigned char* data, int size, int* packedSize, int /*quality*/) {
  uLongf length = compressBound(size);
  auto* packed = static_cast<unsigned char*>(std::malloc(length));  // stb frees it
  // The length goes in as the room available and comes out as the bytes used. Returning null on
  // failure makes the writer give up, which the PNG encoder reports.
  if (packed && compress2(packed, &length, data, size, Z_BEST_SPEED) == Z_OK) {
    *packedSize = static_cast<int>(length);
    return packed;
  }
  std::free(packed);
  return nullptr;
}

}  // namespace

// Must be defined before the header below is included, since the implementation picks it up there.
#define STBIW_ZLIB_COMPRESS deflateQuickly
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace bake {
namespace {

constexpr int kChannels = 4;
constexpr int kJpgQuality = 95;

void appendTo(void* file, void* data, int size) {
  static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
}

// Averages the 3 by 3 block around a pixel, cut off at the borders and weighted by alpha. Red 200
// at alpha 255 and red 100 at alpha 51 give (51000 + 5100) / 306 = 183.
Pixel colourAround(const Bitmap& bitmap, int centreX, int centreY) {
  int r = 0, g = 0, b = 0, weight = 0;
  for (int y = std::max(centreY - 1, 0); y <= std::min(centreY + 1, bitmap.height - 1); ++y) {
    for (int x = std::max(centreX - 1, 0); x <= std::min(centreX + 1, bitmap.width - 1); ++x) {
      const Pixel& pixel = bitmap.at(x, y);
      r += pixel.r * pixel.a;
      g += pixel.g * pixel.a;
      b += pixel.b * pixel.a;
      weight += pixel.a;
    }
  }
  // With no visible neighbour there is nothing to average, and dividing would be by zero.
  if (weight == 0) return {};
  const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
  return {mean(r), mean(g), mean(b), 0};
}

}  // namespace

bool Bitmap::isBlank() const {
  return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 0; });
}

void Bitmap::bleed() {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Working in place is sound because a filled pixel keeps alpha 0 and so weighs nothing for
      // the pixels after it. Colour therefore spreads by one pixel and no further.
      if (at(x, y).a == 0) at(x, y) = colourAround(*this, x, y);
    }
  }
}

std::string encodePng(const Bitmap& bitmap) {
  std::string file;
  if (!stbi_write_png_to_func(appendTo, &file, bitmap.width, bitmap.height, kChannels, bitmap.pixels.data(),
                              0)) {
    fail("cannot encode a PNG");
  }
  return file;
}

std::string encodeJpg(Bitmap bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    // Multiplying by alpha blends the colour onto black: 200 at alpha 128 becomes 100. It is
    // needed because the JPEG writer ignores alpha.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / 255;
  }
  std::string file;
  if (!stbi_write_jpg_to_func(appendTo, &file, bitmap.width, bitmap.height, kChannels, bitmap.pixels.data(),
                              kJpgQuality)) {
    fail("cannot encode a JPEG");
  }
  return file;
}

}  // namespace bake
