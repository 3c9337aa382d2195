/*
 * Opens the window and its renderer, decodes pictures for it, and draws the stage's list of quads.
 * One transform, worked out anew from the current output size, maps screen points to pixels;
 * drawing applies it and input undoes it, so touches land on what is seen even after a resize. A
 * picture is first decoded to a surface and later uploaded as a texture. A frame turns all quads
 * into one vertex buffer, then draws it batch by batch.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <stdexcept>

#include "platform/sdl/QuietConsole.h"

namespace platform {
namespace {

using engine::Size;
using engine::Vec2;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int kCornersPerQuad = 4;
constexpr int kIndicesPerQuad = 6;

Size sizeOf(int width, int height) { return {static_cast<float>(width), static_cast<float>(height)}; }

struct SdlTexture final : engine::Texture {
  Size pixelSize() const override { return size; }

  Owned<SDL_Texture, SDL_DestroyTexture> handle;
  Size size;
};

// Holds the pixels between the two halves of loading: decoding may run on another thread, but
// upload uses the renderer and belongs on the main one.
class SdlImage final : public engine::DecodedImage {
 public:
  SdlImage(SDL_Renderer& renderer, Surface surface) : renderer_(renderer), surface_(std::move(surface)) {}

  std::shared_ptr<engine::Texture> upload() override {
    auto texture = std::make_shared<SdlTexture>();
    texture->handle.reset(SDL_CreateTextureFromSurface(&renderer_, surface_.get()));
    if (!texture->handle) return nullptr;
    texture->size = sizeOf(surface_->w, surface_->h);
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    return texture;
  }

 private:
  SDL_Renderer& renderer_;
  Surface surface_;
};

[[noreturn]] void failToOpen(const std::string& reason) {
  throw std::runtime_error("cannot open a window: " + reason);
}

void startVideo() {
  const QuietConsole quiet;
  // By default SDL asks the desktop to switch its compositor off, which only suits a full-screen game.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    failToOpen(std::string("no display was found (") + SDL_GetError() + ")");
  }
  // Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") failToOpen("no display was found");
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Pictures come and go with every battle. Left to itself, glibc soon takes blocks of their size from its
// heap, which then never shrinks.
void keepPicturesOffTheHeap() {
#ifdef __GLIBC__
  // Larger blocks are mapped on their own and go back to the system when freed. At 4 bytes a
  // pixel, a 512 by 256 picture just reaches this size. Setting the value also stops glibc from
  // raising it by itself.
  mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
}

float fittingScale(Size content, Size room) {
  // The tighter of the two ratios, so the content fits both ways.
  return std::min(room.width / content.width, room.height / content.height);
}

Size largestWindow(Size screen) {
  constexpr int kRoomForTitleBar = 48;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return screen;
  // For a 640 by 960 screen and 1920 by 1080 usable, the height left is 1032, the scale 1.075 and
  // the window 688 by 1032.
  return screen * fittingScale(screen, sizeOf(usable.w, usable.h - kRoomForTitleBar));
}

int rounded(float value) { return static_cast<int>(std::lround(value)); }

SDL_Rect pixelRect(const engine::Rect& rect) {
  const SDL_Point corner{rounded(rect.x), rounded(rect.y)};
  // Rounds the edges, not the size, so that neighbours meet without a gap: edges at 10.4 and 20.6
  // give 10 and a width of 11, and a rectangle starting at 20.6 starts at 21.
  return {corner.x, corner.y, rounded(rect.right()) - corner.x, rounded(rect.top()) - corner.y};
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, Size screen) : screen_(screen) {
  keepPicturesOffTheHeap();
  startVideo();
  const Size size = largestWindow(screen);
  // Asking for OpenGL at once spares SDL making the window a second time for its renderer.
  for (const Uint32 flags : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   rounded(size.width), rounded(size.height),
                                   flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // The second pass asks for a plain window, for systems where one with OpenGL cannot be had.
    if (window_) break;
  }
  if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  // Catches both failures, since without a window the renderer is never made.
  if (!renderer_) failToOpen(SDL_GetError());
}

SdlWindow::~SdlWindow() { IMG_Quit(); }

std::unique_ptr<engine::DecodedImage> SdlWindow::decode(const std::string& file) {
  const Surface loaded(IMG_Load(file.c_str()));
  // Converting here keeps that work off the main thread.
  Surface converted(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (!converted) return nullptr;
  // The image keeps a reference to the renderer, so it must be uploaded while this window exists.
  return std::make_unique<SdlImage>(*renderer_, std::move(converted));
}

bool SdlWindow::isMinimised() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

Size SdlWindow::pixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return sizeOf(width, height);
}

engine::Transform SdlWindow::pointsToPixels() const {
  const Size pixels = pixelSize();
  const float scale = fittingScale(screen_, pixels);
  const Vec2 margin = pixels.centre() - screen_.centre() * scale;
  // Points count upwards and pixels downwards, hence the negative scale. For a 640 by 960 screen
  // on 1600 by 1920 pixels the scale is 2 and the side margin 160, so point (0, 0) lands at pixel
  // (160, 1920) and (640, 960) at (1440, 0).
  return {{scale, 0}, {0, -scale}, {std::round(margin.x), std::round(pixels.height - margin.y)}};
}

Vec2 SdlWindow::pointAtFraction(Vec2 fraction) const {
  const Size pixels = pixelSize();
  return pointsToPixels().unapply({fraction.x * pixels.width, fraction.y * pixels.height});
}

Vec2 SdlWindow::pointAtMouse(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Size place = sizeOf(x, y);
  const Size whole = sizeOf(width, height);
  // Mouse positions are in window units, which on a dense display are larger than pixels.
  // Fractions hold for both: 400 of 800 units is 0.5 whatever the pixel count.
  return pointAtFraction({place.width / whole.width, place.height / whole.height});
}

void SdlWindow::fillBuffers(const engine::DrawList& list, const engine::Transform& toPixels) {
  vertices_.clear();
  for (const engine::Quad& quad : list.quads()) {
    for (const auto& [position, color, uv] : quad.corners) {
      const Vec2 pixel = toPixels.apply(position);
      vertices_.push_back({{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    }
  }
  // The list only grows and is kept between frames. The third quad starts at index 12, so its
  // first corner is 12 / 6 * 4 = 8 and its triangles are 8, 9, 10 and 8, 10, 11.
  while (indices_.size() < list.quads().size() * kIndicesPerQuad) {
    const int first = static_cast<int>(indices_.size()) / kIndicesPerQuad * kCornersPerQuad;
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

void SdlWindow::present(const engine::DrawList& list) {
  SDL_Renderer* renderer = renderer_.get();
  const engine::Transform toPixels = pointsToPixels();
  fillBuffers(list, toPixels);

  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  for (const engine::Batch& batch : list.batches()) {
    const SDL_Rect clip = pixelRect(toPixels.bounds(batch.clip));
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);

    const SDL_BlendMode blend =
        batch.blend == engine::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // The cast relies on every texture in the list having come from SdlImage::upload. A batch
    // without one is drawn in its vertex colours, and then the blend mode is taken from the
    // renderer.
    SDL_Texture* texture =
        batch.texture ? static_cast<const SdlTexture*>(batch.texture)->handle.get() : nullptr;
    if (texture) {
      SDL_SetTextureBlendMode(texture, blend);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, blend);
    }
    const auto quads = static_cast<int>(batch.quadCount);
    // Indices count from the vertex passed here, which is why one list serves every batch: a batch
    // whose first quad is 3 starts at vertex 12 and still uses indices from 0.
    SDL_RenderGeometry(renderer, texture, &vertices_[batch.firstQuad * kCornersPerQuad],
                       quads * kCornersPerQuad, indices_.data(), quads * kIndicesPerQuad);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace platform
