// One picture of the scene as a flat list of quads, in runs that a platform draws with one call each.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Frame.h"

namespace engine {

enum class Blend { Alpha, Additive };

struct Vertex {
  Vec2 position;  // In points on the screen.
  Color color;
  Vec2 uv;
};

// Lower left, lower right, upper right and upper left of a parallelogram.
struct Quad {
  Vertex corners[4];
};

struct Batch {
  const Texture* texture = nullptr;  // Null for plain colour.
  Blend blend = Blend::Alpha;
  Rect clip;
  std::size_t firstQuad = 0;
  std::size_t quadCount = 0;
};

// How a node's picture reaches the screen.
struct Brush {
  Transform transform;
  Color color;
  Blend blend = Blend::Alpha;
};

class DrawList {
 public:
  // Empties the list and keeps its memory.
  void begin(Size screen);

  // Quads that lie wholly outside the clip rectangle are left out.
  void addQuad(const Brush& brush, const Rect& rect, const Texture* texture = nullptr,
               const TextureArea& area = {});
  // Fills the rectangle with the frame, as a nine-slice if it is one.
  void addFrame(const Brush& brush, const Rect& rect, const Frame& frame);
  // Fills the rectangle with a part of the frame, given in fractions of it from its lower left.
  void addFramePart(const Brush& brush, const Rect& rect, const Frame& frame, const Rect& part);

  const Rect& clip() const { return clip_; }
  void setClip(const Rect& clip) { clip_ = clip; }

  Size screen() const { return screen_; }
  const std::vector<Quad>& quads() const { return quads_; }
  // Their textures belong to the scene: draw the list before the next step or touch.
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  Size screen_;
  Rect clip_;
  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
};

}  // namespace engine
