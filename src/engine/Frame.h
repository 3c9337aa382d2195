// A picture within a texture, and a series of them. Holding one keeps its texture alive.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Texture;

// The borders of a nine-slice, which keep their size when the picture is stretched.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Insets&) const = default;
};

// Texture coordinates, from 0 to 1 and from the texture's top left.
struct TextureArea {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct Frame {
  std::string name;
  std::shared_ptr<Texture> texture;
  TextureArea area;
  Size size;
  Vec2 pivot;  // From the lower left.
  Insets slice;
};

using FrameRef = std::shared_ptr<const Frame>;

struct Animation {
  std::vector<FrameRef> frames;
  float secondsPerFrame = 0.1f;
  bool restoresFirstFrame = false;
};

using AnimationRef = std::shared_ptr<const Animation>;

}  // namespace engine
