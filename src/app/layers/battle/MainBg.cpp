/*
 * Fills the layer with the sprites of one scene and slides them down by a fixed distance each
 * step. The constructor loads the scene's sheet and then lays out the layers that suit the scene.
 * Each sprite goes into pieces_ together with the belt that tells how it moves. From then on
 * scroll() alone moves them, and sends a sprite back up once it has sunk by more than its belt's
 * spacing.
 */
#include "app/layers/battle/MainBg.h"

#include <fmt/core.h>

#include <limits>

namespace zenith {
namespace {

constexpr int kSceneCount = 7;
constexpr int kOrbit = 1;
constexpr int kAsteroidBelt = 3;
constexpr int kNebula = 4;
constexpr int kIceField = 5;
constexpr int kStationHull = 6;

constexpr Size kTile{640, 1140};
constexpr float kWideSpacing = 2 * kTile.height;
constexpr float kBackSpeed = 2;
constexpr float kMiddleSpeed = 4;
constexpr float kFrontSpeed = 8;
constexpr int kBackZ = -3;
constexpr int kMiddleZ = -2;
constexpr int kFrontZ = -1;

}  // namespace

std::string MainBg::backImageOf(int scene) { return fmt::format("res/scenes/bg{}.jpg", scene); }

std::string MainBg::sheetOf(int scene) { return fmt::format("res/scenes/fg{}", scene); }

MainBg::MainBg(MyApp& app, int scene) : Layer(app) {
  // The scenes' sheets all use the same frame names.
  for (int other = 1; other <= kSceneCount; ++other) {
    if (other != scene) display.removeSpriteFramesWithFile(sheetOf(other));
  }
  display.addSpriteFramesWithFile(sheetOf(scene));

  // The hull scene runs at a quarter of the pace: 2, 4 and 8 points a step become 0.5, 1 and 2.
  const float pace = scene == kStationHull ? 0.25f : 1;
  addBackImages(scene, kBackSpeed * pace);
  if (scene == kOrbit) {
    addOrbit();
  } else if (scene == kAsteroidBelt || scene == kNebula || scene == kIceField) {
    addPieces({kMiddleZ, kMiddleSpeed, kWideSpacing, Across::Anywhere}, {"#mg_1.png", "#mg_2.png"});
    if (scene == kAsteroidBelt) {
      addPieces({kFrontZ, kFrontSpeed, kWideSpacing, Across::Anywhere, 2}, {"#fg_1.png", "#fg_2.png"});
    }
  } else {
    addPieces({kMiddleZ, kMiddleSpeed * pace, kTile.height}, {"#mg_1.png", "#mg_1.png"});
    addPieces({kFrontZ, kFrontSpeed * pace, kTile.height}, {"#fg_1.png", "#fg_1.png"});
  }
  setUpdate([this] { scroll(); });
}

void MainBg::addBackImages(int scene, float speed) {
  for (const float y : {0.f, kTile.height}) {
    Sprite& image = add(display.newSprite(backImageOf(scene), {display.cx, y}), kBackZ);
    image.setAnchor({0.5f, 0});
    image.setSize(kTile);
    pieces_.push_back({&image, {kBackZ, speed, kTile.height}});
  }
}

// A planet that passes once, and far-flung debris.
void MainBg::addOrbit() {
  Sprite& planet = add(display.newSprite("#mg_1.png"), kMiddleZ);
  planet.setAnchor({0, 0});
  planet.setScale(2);
  // No position lies below minus infinity, so scroll() never finds the planet past its edge and
  // never sends it back up.
  pieces_.push_back({&planet, {kMiddleZ, kBackSpeed, std::numeric_limits<float>::infinity()}});

  std::vector<std::string> debris(4);
  for (std::string& frame : debris) frame = fmt::format("#fg_{}.png", stage().random().between(1, 4));
  // The four pieces start at 0, 9120, 18240 and 27360. Three spacings up is therefore one spacing
  // above the topmost of the others when a piece re-enters.
  addPieces({kFrontZ, kFrontSpeed, 4 * kWideSpacing, Across::Anywhere, 3}, debris);
}

void MainBg::addPieces(const Belt& belt, const std::vector<std::string>& frames) {
  float y = 0;
  for (const std::string& frame : frames) {
    Sprite& sprite = add(display.newSprite(frame, {drawX(belt), y}), belt.z);
    sprite.setAnchor({0.5f, 0});
    sprite.setScale(2);
    pieces_.push_back({&sprite, belt});
    y += belt.spacing;
  }
}

float MainBg::drawX(const Belt& belt) {
  if (belt.across == Across::Centre) return display.cx;
  return display.width * static_cast<float>(stage().random().fraction());
}

void MainBg::scroll() {
  for (const auto& [sprite, belt] : pieces_) {
    if (sprite->position().y >= -belt.spacing) {
      sprite->setPosition(sprite->position() - Vec2{0, belt.speed});
    } else {
      // It is one step past the edge, and the others move on by another in this one.
      const float reentry = static_cast<float>(belt.reentrySpacings) * belt.spacing - 2 * belt.speed;
      sprite->setPosition({drawX(belt), reentry});
    }
  }
}

}  // namespace zenith
