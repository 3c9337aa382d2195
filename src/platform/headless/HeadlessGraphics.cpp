/*
 * Stands in for a graphics device: decoding reads an image's size, uploading counts the memory it
 * would take, and the pixels are loaded when a picture first samples them. savePng hands the draw
 * list's quads to a painter, which maps each pixel back into the quad, samples the texture there,
 * blends the result onto an RGB canvas and writes that as a PNG.
 */
#include "platform/headless/HeadlessGraphics.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using Rgba = std::array<float, 4>;  // From 0 to 1.

constexpr int kChannels = 4;

// Adds its size to the shared usage while it lives: 256 by 128 pixels count as 131072 bytes. It
// holds a reference to that usage, so it must not outlive the HeadlessGraphics it came from.
class FileTexture final : public engine::Texture {
 public:
  FileTexture(std::string file, int width, int height, HeadlessGraphics::Usage& usage)
      : file_(std::move(file)), width_(width), height_(height), usage_(usage) {
    usage_.bytes += offsetOf(0, height_);
    usage_.peakBytes = std::max(usage_.peakBytes, usage_.bytes);
  }
  ~FileTexture() override { usage_.bytes -= offsetOf(0, height_); }

  Size pixelSize() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  // Bilinear, with the edges repeated.
  Rgba sample(Vec2 uv) const {
    // An image that cannot be loaded samples as fully transparent, so its quad leaves the canvas
    // unchanged.
    if (!load()) return {};
    // Texel centres lie at halves, hence the shift. In a texture 4 wide, u 0.5 gives 1.5: corner 1
    // and weight 0.5, an even mix of texels 1 and 2.
    const Vec2 point{uv.x * pixelSize().width - 0.5f, uv.y * pixelSize().height - 0.5f};
    const Vec2 corner{std::floor(point.x), std::floor(point.y)};
    const Vec2 weight = point - corner;
    const auto texel = [&](int right, int down) {
      return pixels_.get() + offsetOf(std::clamp(static_cast<int>(corner.x) + right, 0, width_ - 1),
                                      std::clamp(static_cast<int>(corner.y) + down, 0, height_ - 1));
    };
    const std::array around{texel(0, 0), texel(1, 0), texel(0, 1), texel(1, 1)};
    const std::array shares{(1 - weight.x) * (1 - weight.y), weight.x * (1 - weight.y),
                            (1 - weight.x) * weight.y, weight.x * weight.y};
    Rgba color{};
    for (std::size_t i = 0; i < around.size(); ++i) {
      for (int c = 0; c < kChannels; ++c) color[c] += static_cast<float>(around[i][c]) * shares[i] / 255;
    }
    return color;
  }

 private:
  std::size_t offsetOf(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * kChannels; }

  bool load() const {
    int ignored = 0;
    // Asks for four channels whatever the file has, so that offsetOf fits the data. A failed load
    // leaves the pointer null and is tried again at the next sample.
    if (!pixels_) pixels_.reset(stbi_load(file_.c_str(), &ignored, &ignored, &ignored, kChannels));
    return pixels_ != nullptr;
  }

  std::string file_;
  int width_;
  int height_;
  HeadlessGraphics::Usage& usage_;
  mutable std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels_{nullptr, stbi_image_free};
};

// Carries the size found in the file's header from decode to upload, without any pixels.
struct ImageHeader final : engine::DecodedImage {
  std::shared_ptr<engine::Texture> upload() override {
    return std::make_shared<FileTexture>(file, width, height, *usage);
  }

  std::string file;
  int width = 0;
  int height = 0;
  HeadlessGraphics::Usage* usage = nullptr;
};

// A canvas that starts black. Positions come in points with y upwards, while the stored rows run
// from the top down.
class Painter {
 public:
  Painter(Size screen, float pixelsPerPoint)
      : scale_(pixelsPerPoint),
        width_(pixelAt(screen.width)),
        height_(pixelAt(screen.height)),
        pixels_(static_cast<std::size_t>(width_) * height_ * kCanvasChannels) {}

  // Takes the quad as a parallelogram spanned by three of its corners; the fourth is not used. The
  // tint of the origin corner colours the whole quad. A batch's texture must be a FileTexture or
  // null, as the cast does not check; null paints plain white times the tint.
  void paint(const engine::Quad& quad, const engine::Batch& batch) {
    const auto& [origin, right, opposite, up] = quad.corners;
    const engine::Transform unitToScreen{right.position - origin.position, up.position - origin.position,
                                         origin.position};
    const engine::Transform unitToTexture{right.uv - origin.uv, up.uv - origin.uv, origin.uv};
    const auto* texture = static_cast<const FileTexture*>(batch.texture);
    const Rect area = unitToScreen.bounds({0, 0, 1, 1}).intersection(batch.clip);

    for (int y = pixelAt(area.y); y < std::min(height_, pixelAt(area.top())); ++y) {
      for (int x = pixelAt(area.x); x < std::min(width_, pixelAt(area.right())); ++x) {
        // Tests the pixel's centre. The loops cover the upright box around the quad, so a turned
        // quad leaves pixels in it that lie outside the unit square.
        const Vec2 unit =
            unitToScreen.unapply(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} / scale_);
        if (!kUnitSquare.contains(unit)) continue;
        blend(x, y, texture ? texture->sample(unitToTexture.apply(unit)) : Rgba{1, 1, 1, 1}, origin.color,
              batch.blend);
      }
    }
  }

  bool save(const std::string& file) const {
    return stbi_write_png(file.c_str(), width_, height_, kCanvasChannels, pixels_.data(), 0) != 0;
  }

 private:
  static constexpr int kCanvasChannels = 3;
  // With a hair's margin, so that rounding opens no seam between neighbouring quads.
  static constexpr Rect kUnitSquare{-1e-4f, -1e-4f, 1.0002f, 1.0002f};

  // Rounds to the pixel edge from which centres lie inside: at scale 2, 5.3 points are 10.6 pixels
  // and give 11, as the centre of pixel 10, at 10.5, is still outside.
  int pixelAt(float points) const { return static_cast<int>(std::floor(points * scale_ + 0.501f)); }

  // The source runs from 0 to 1 and the tint from 0 to 255. White at half alpha with a tint of 200
  // over a pixel of 100 gives 100 + 50 = 150; additive blending keeps the full 100 and gives 200.
  void blend(int x, int y, const Rgba& source, engine::Color tint, engine::Blend mode) {
    const float alpha = source[3] * static_cast<float>(tint.a) / 255;
    const float kept = mode == engine::Blend::Additive ? 1 : 1 - alpha;
    const std::array tints{tint.r, tint.g, tint.b};
    std::uint8_t* pixel =
        &pixels_[(static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * kCanvasChannels];
    for (int c = 0; c < kCanvasChannels; ++c) {
      const float value =
          source[c] * static_cast<float>(tints[c]) * alpha + static_cast<float>(pixel[c]) * kept;
      // The half rounds to the nearest value, and the limit keeps additive sums from wrapping
      // round.
      pixel[c] = static_cast<std::uint8_t>(std::min(255.f, value + 0.5f));
    }
  }

  float scale_;
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace

std::unique_ptr<engine::DecodedImage> HeadlessGraphics::decode(const std::string& file) {
  auto header = std::make_unique<ImageHeader>();
  header->file = file;
  header->usage = &usage_;
  int channels = 0;
  // Reads no pixels, just the size; null tells the caller that the file is no readable image.
  if (!stbi_info(file.c_str(), &header->width, &header->height, &channels)) return nullptr;
  return header;
}

bool HeadlessGraphics::savePng(const engine::DrawList& list, const std::string& file, float pixelsPerPoint) {
  Painter painter(list.screen(), pixelsPerPoint);
  // Batches and their quads are painted in list order, so later ones cover earlier ones.
  for (const engine::Batch& batch : list.batches()) {
    for (std::size_t i = 0; i < batch.quadCount; ++i) painter.paint(list.quads()[batch.firstQuad + i], batch);
  }
  return painter.save(file);
}

}  // namespace platform
