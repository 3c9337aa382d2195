// The screen's measures, the named colours, and factories for scenes, layers and sprites.
#pragma once

#include "engine/ColorLayer.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace zenith {

using engine::Color;
using engine::Handle;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
namespace act = engine::act;

class Display {
 public:
  static constexpr Color COLOR_WHITE{255, 255, 255};
  static constexpr Color COLOR_BLACK{0, 0, 0};
  static constexpr Color COLOR_RED{255, 0, 0};
  static constexpr Color COLOR_GREEN{0, 255, 0};
  static constexpr Color COLOR_BLUE{0, 0, 255};

  explicit Display(engine::Stage& stage);

  std::unique_ptr<Node> newNode() const;
  // A node of the screen's size.
  std::unique_ptr<Node> newLayer() const;
  std::unique_ptr<engine::ColorLayer> newColorLayer(Color color) const;
  // "#name" is a frame of a loaded sheet, anything else an image's path. What is missing gives an empty
  // sprite.
  std::unique_ptr<Sprite> newSprite(std::string_view filename, Vec2 position = {}) const;
  // Null when no loaded sheet has the frame.
  engine::FrameRef newSpriteFrame(std::string_view frameName) const;
  void addSpriteFramesWithFile(std::string_view sheet) const;
  void removeSpriteFramesWithFile(std::string_view sheet) const;

  engine::Stage& stage;
  const Size size;
  const float width;
  const float height;
  const float cx;
  const float cy;
  const Vec2 centre;
};

}  // namespace zenith
