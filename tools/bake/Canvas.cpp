/*
 * Draws SVG text onto a cairo surface and reads the result back as a bitmap. Cairo stores colours
 * already multiplied by alpha, so reading back divides them again to get the straight alpha that
 * bitmaps use. Drawings add to what the canvas already holds.
 */
#include "bake/Canvas.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>

#include "bake/Error.h"

namespace bake {
namespace {

Pixel fromPremultiplied(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  // Fully transparent pixels carry no colour, and the division below would be by zero.
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Half of alpha is added to round to nearest: a channel of 64 at alpha 128 gives (16320 + 64)
    // / 128 = 128. The limit keeps a channel larger than its alpha from wrapping round.
    return static_cast<std::uint8_t>(std::min((((argb >> shift) & 255) * 255 + alpha / 2) / alpha, 255U));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
  // A surface that could not be created puts its context into an error state, so this one check
  // covers both.
  if (const cairo_status_t status = cairo_status(context())) fail("{}", cairo_status_to_string(status));
}

void Canvas::drawSvg(std::string_view svg) {
  // The viewport is the whole canvas, so the drawing is scaled to its size.
  const RsvgRectangle viewport{.width = static_cast<double>(cairo_image_surface_get_width(surface_.get())),
                               .height = static_cast<double>(cairo_image_surface_get_height(surface_.get()))};
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle || !rsvg_handle_render_document(handle.get(), context(), &viewport, &error)) {
    fail("{}", error->message);
  }
}

Bitmap Canvas::toBitmap() const {
  cairo_surface_t* surface = surface_.get();
  // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
  cairo_surface_flush(surface);
  Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* row = cairo_image_surface_get_data(surface);
  // Rows are stepped by the stride, which may be longer than the visible pixels.
  for (int y = 0; y < bitmap.height; ++y, row += cairo_image_surface_get_stride(surface)) {
    for (int x = 0; x < bitmap.width; ++x) {
      std::uint32_t argb = 0;
      // Copying whole words gives the channels in the machine's own byte order, which the shifts
      // expect.
      std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
      bitmap.at(x, y) = fromPremultiplied(argb);
    }
  }
  return bitmap;
}

}  // namespace bake
