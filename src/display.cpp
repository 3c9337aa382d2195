/*
 * Builds nodes, layers and sprites for one stage, and keeps that stage's visible size, read once
 * at construction, as ready-made measures. Pictures and sheets come from the stage's resources. A
 * picture that is not found is reported there as a fault, and newSprite still returns a sprite.
 */
#include "display.h"

#include <fmt/core.h>

namespace zenith {

// The measures are computed from size and width, so the class has to declare those two ahead of
// them: members are initialised in order of declaration.
Display::Display(engine::Stage& stage)
    : stage(stage),
      size(stage.visibleSize()),
      width(size.width),
      height(size.height),
      cx(width / 2),
      cy(height / 2),
      centre(size.centre()) {}

std::unique_ptr<Node> Display::newNode() const { return std::make_unique<Node>(stage); }

std::unique_ptr<Node> Display::newLayer() const {
  auto layer = newNode();
  layer->setSize(size);
  return layer;
}

std::unique_ptr<engine::ColorLayer> Display::newColorLayer(Color color) const {
  return std::make_unique<engine::ColorLayer>(stage, color, size);
}

std::unique_ptr<Sprite> Display::newSprite(std::string_view filename, Vec2 position) const {
  // The '#' is cut off before the lookup: "#hero" asks for the frame "hero".
  const engine::FrameRef frame =
      filename.starts_with('#') ? newSpriteFrame(filename.substr(1)) : stage.resources().picture(filename);
  if (!frame) {
    stage.resources().reportFault(
        fmt::format("display.newSprite() - create sprite failure, filename {}", filename));
  }
  auto sprite = std::make_unique<Sprite>(stage, frame);
  sprite->setPosition(position);
  return sprite;
}

engine::FrameRef Display::newSpriteFrame(std::string_view frameName) const {
  engine::FrameRef frame = stage.resources().findFrame(frameName);
  if (!frame) {
    stage.resources().reportFault(fmt::format("display.newSpriteFrame() - invalid frameName {}", frameName));
  }
  return frame;
}

void Display::addSpriteFramesWithFile(std::string_view sheet) const { stage.resources().addSheet(sheet); }

void Display::removeSpriteFramesWithFile(std::string_view sheet) const {
  stage.resources().removeSheet(sheet);
}

}  // namespace zenith
