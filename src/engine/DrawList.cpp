/*
 * Collects the quads of one picture in painting order and groups neighbours that share texture,
 * blend mode and clip into batches. After begin, addFrame splits a nine-slice into cells,
 * addFramePart turns fractions of a frame into texture coordinates, and both end in addQuad, which
 * drops what cannot be seen. The clip set at the time of a call is stored with the batch, so it
 * has to be set before the quads it concerns.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Where the three slices of one direction begin and end. The borders shrink when they do not fit.
std::array<float, 4> sliceEdges(float start, float length, float firstBorder, float lastBorder) {
  const float borders = firstBorder + lastBorder;
  // Borders of 10 and 30 in a length of 20 are halved to 5 and 15, which leaves a middle slice of
  // no length.
  const float fit = borders > length ? length / borders : 1;
  return {start, start + firstBorder * fit, start + length - lastBorder * fit, start + length};
}

}  // namespace

void DrawList::begin(Size screen) {
  screen_ = screen;
  clip_ = Rect::of(screen);
  quads_.clear();
  batches_.clear();
}

void DrawList::addQuad(const Brush& brush, const Rect& rect, const Texture* texture,
                       const TextureArea& area) {
  const Vec2 corner = brush.transform.apply({rect.x, rect.y});
  const Vec2 across = brush.transform.xAxis * rect.width;
  const Vec2 up = brush.transform.yAxis * rect.height;
  // The corner test is the cheaper one and spares most visible quads the computation of their
  // bounds.
  const bool isInSight = clip_.contains(corner) || brush.transform.bounds(rect).intersects(clip_);
  if (brush.color.a == 0 || !isInSight) return;

  // Only the last batch can be extended, which preserves the painting order: textures A, A, B, A
  // make three batches of 2, 1 and 1 quads.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != brush.blend ||
      batches_.back().clip != clip_) {
    batches_.push_back({.texture = texture, .blend = brush.blend, .clip = clip_, .firstQuad = quads_.size()});
  }
  ++batches_.back().quadCount;
  quads_.push_back({{{corner, brush.color, {area.left, area.bottom}},
                     {corner + across, brush.color, {area.right, area.bottom}},
                     {corner + across + up, brush.color, {area.right, area.top}},
                     {corner + up, brush.color, {area.left, area.top}}}});
}

void DrawList::addFramePart(const Brush& brush, const Rect& rect, const Frame& frame, const Rect& part) {
  const TextureArea& whole = frame.area;
  const float across = whole.right - whole.left;
  // Negative, since texture coordinates count downwards while the part counts upwards. With top
  // 0.2 and bottom 0.6, the lower half of the frame runs from 0.6 up to 0.4.
  const float up = whole.top - whole.bottom;
  addQuad(brush, rect, frame.texture.get(),
          {.left = whole.left + across * part.x,
           .top = whole.bottom + up * part.top(),
           .right = whole.left + across * part.right(),
           .bottom = whole.bottom + up * part.y});
}

void DrawList::addFrame(const Brush& brush, const Rect& rect, const Frame& frame) {
  const Insets& slice = frame.slice;
  if (slice == Insets{}) return addQuad(brush, rect, frame.texture.get(), frame.area);

  const auto xs = sliceEdges(rect.x, rect.width, slice.left, slice.right);
  const auto ys = sliceEdges(rect.y, rect.height, slice.bottom, slice.top);
  // The same cuts as fractions of the frame: borders of 10 in a frame 40 wide give 0, 0.25, 0.75,
  // 1, while a target 100 wide is cut at 0, 10, 90, 100.
  const auto us = sliceEdges(0, 1, slice.left / frame.size.width, slice.right / frame.size.width);
  const auto vs = sliceEdges(0, 1, slice.bottom / frame.size.height, slice.top / frame.size.height);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& across, const auto& up) {
        return Rect{across[column], up[row], across[column + 1] - across[column], up[row + 1] - up[row]};
      };
      const Rect target = cell(xs, ys);
      // Slices squeezed to nothing by sliceEdges are skipped.
      if (target.width > 0 && target.height > 0) addFramePart(brush, target, frame, cell(us, vs));
    }
  }
}

}  // namespace engine
