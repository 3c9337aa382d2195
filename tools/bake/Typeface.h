// An installed typeface, from which glyphs are drawn.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "bake/Bitmap.h"

namespace bake {

// A rim around each glyph, behind its white body. Lengths are fractions of the font size.
struct Halo {
  double width = 0;
  double drop = 0;    // downward
  bool soft = false;  // fades outward
  Pixel color;
};

// In pixels. `left` and `top` lead from the pen to the picture's top-left corner, `top` upward.
struct Glyph {
  Bitmap picture;
  int left = 0;
  int top = 0;
  double advance = 0;
};

class Typeface {
 public:
  // Fails unless exactly this face is installed: there is no falling back on another.
  Typeface(const std::string& family, const std::string& style);

  Glyph draw(const std::string& character, double pixelSize, const std::vector<Halo>& halos) const;

 private:
  void select(cairo_t* context, double pixelSize) const;

  std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)> face_;
};

}  // namespace bake
