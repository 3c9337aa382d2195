// Many pictures packed into one texture.
#pragma once

#include <array>
#include <vector>

#include "bake/Bitmap.h"

namespace bake {

constexpr int kLargestTexture = 4096;

struct Atlas {
  Bitmap texture;
  std::vector<std::array<int, 4>> rects;  // x, y, width and height of each picture, in the order given
};

// Each picture's edge is repeated `padding` pixels outward, so that filtering never reaches a neighbour. A
// picture on its own needs no padding, since a texture's edge is clamped.
Atlas packAtlas(std::vector<Bitmap> pictures, int padding);

}  // namespace bake
