/*
 * Packs pictures into one texture by trying many widths and keeping the cheapest result. Each
 * picture becomes a cell with padding on all sides, the rectangle packer places the cells, and the
 * pictures are copied in with their edges stretched over the padding. Cells and pictures are
 * matched by index throughout, so their order must not change.
 */
#include "bake/Atlas.h"

#include <algorithm>
#include <optional>

#include "bake/Error.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace bake {
namespace {

constexpr int kWidthStep = 32;

// Width and height are the extent in use, not the space offered. A packing of 64 by 32 costs 2048
// + 1024 / 50 = 2068 in whole numbers.
struct Packing {
  std::vector<stbrp_rect> cells;
  int width = 0;
  int height = 0;

  // The area, with a slight preference for a square, which is easier to look through.
  int cost() const { return width * height + (width - height) * (width - height) / 50; }
};

std::optional<Packing> packWithin(int width, std::vector<stbrp_rect> cells) {
  // With one node for each pixel of width the packer can work at full precision rather than
  // rounding widths up.
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kLargestTexture, nodes.data(), width);
  // The packer hands the cells back in the order they came in, which the caller relies on.
  if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;
  Packing packing{.cells = std::move(cells)};
  for (const stbrp_rect& cell : packing.cells) {
    packing.width = std::max(packing.width, cell.x + cell.w);
    packing.height = std::max(packing.height, cell.y + cell.h);
  }
  return packing;
}

Packing tightestPacking(const std::vector<stbrp_rect>& cells) {
  std::optional<Packing> best;
  for (int width = kWidthStep; width <= kLargestTexture; width += kWidthStep) {
    // The cells are copied for every width, so each attempt starts afresh. On equal cost the
    // narrower width, tried earlier, stays.
    auto packing = packWithin(width, cells);
    if (packing && (!best || packing->cost() < best->cost())) best = std::move(packing);
  }
  if (!best) fail("the frames do not fit in a texture of {0}x{0} pixels", kLargestTexture);
  return *best;
}

void copyExtruded(const Bitmap& picture, const stbrp_rect& cell, int padding, Bitmap& texture) {
  for (int y = 0; y < cell.h; ++y) {
    for (int x = 0; x < cell.w; ++x) {
      // Clamping repeats the border: for a picture 10 wide with padding 2, cell columns 0 to 2
      // read column 0 and columns 11 to 13 read column 9.
      texture.at(cell.x + x, cell.y + y) = picture.at(std::clamp(x - padding, 0, picture.width - 1),
                                                      std::clamp(y - padding, 0, picture.height - 1));
    }
  }
}

}  // namespace

Atlas packAtlas(std::vector<Bitmap> pictures, int padding) {
  Atlas atlas;
  if (pictures.size() == 1) {
    atlas.texture = std::move(pictures.front());
    atlas.rects.push_back({0, 0, atlas.texture.width, atlas.texture.height});
    return atlas;
  }
  std::vector<stbrp_rect> cells;
  cells.reserve(pictures.size());
  for (const Bitmap& picture : pictures) {
    cells.push_back({.w = picture.width + 2 * padding, .h = picture.height + 2 * padding});
  }
  const Packing packing = tightestPacking(cells);
  atlas.texture = Bitmap(packing.width, packing.height);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const stbrp_rect& cell = packing.cells[i];
    copyExtruded(pictures[i], cell, padding, atlas.texture);
    // The rectangle leaves out the padding, so it covers just the picture.
    atlas.rects.push_back({cell.x + padding, cell.y + padding, pictures[i].width, pictures[i].height});
  }
  return atlas;
}

}  // namespace bake
