// Something for cairo to draw on, and the rendering of SVG with it.
#pragma once

#include <cairo.h>

#include <memory>
#include <string_view>

#include "bake/Bitmap.h"

namespace bake {

class Canvas {
 public:
  Canvas(int width, int height);

  cairo_t* context() const { return context_.get(); }
  void drawSvg(std::string_view svg);
  Bitmap toBitmap() const;

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace bake
