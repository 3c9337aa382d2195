/*
 * Plays the opening as one timeline: `reveal` creates the nodes and queues their actions in a
 * single call, and `runAt` holds the later steps back by a delay. As the delays start together,
 * the constants below work as shared clock times. `addLight` puts its lights into `beyond_`, where
 * the halves hide them until they part, while the marker and the prize tile stand in the panel.
 * The constructor's marker is needed to the end, since `showPrize` places the tile by it.
 */
#include "app/layers/store/TreasureGate.h"

#include <array>

#include "app/layers/common/ItemTile.h"
#include "engine/ParticleEmitter.h"
#include "engine/ui/Label.h"

namespace zenith {
namespace {

using engine::Action;

// Seconds from the draw.
constexpr float kGateParts = 1;
// The wormhole grows from 1.5 to 3.5 seconds and the prize from 2.5 to 3.5, so both reach full
// size together.
constexpr float kWormholeGrows = 1.5f;
constexpr float kPrizeGrows = 2.5f;
constexpr float kPrizeShown = 3.5f;
// The fade ends at 6.5 + 0.5 = 7 seconds, inside the 7.5 of `kRevealSeconds`.
constexpr float kAllFades = 6.5f;
constexpr float kFadeSeconds = 0.5f;

constexpr int kFrontZ = 100;
constexpr float kStarSpacing = 30;

struct QualityLook {
  Color name;
  Color plate;  // Behind the name: pale for the dark names, dark for the bright ones.
  Color light;
};

// Qualities count from 1, so quality 3 reads row 2. `at` throws for a quality outside the table, 0
// included, as its index of -1 wraps to a huge one. The table is static, so the reference outlives
// the call.
const QualityLook& lookOf(int quality) {
  constexpr Color kPale{236, 244, 255};
  constexpr Color kDark{14, 20, 48};
  static constexpr std::array<QualityLook, kTopQuality> kLooks{{
      {.name = {2, 188, 33}, .plate = kDark, .light = {72, 228, 136}},
      {.name = {0, 88, 172}, .plate = kPale, .light = {72, 176, 255}},
      {.name = {162, 0, 172}, .plate = kPale, .light = {205, 110, 255}},
      {.name = {246, 129, 0}, .plate = kDark, .light = {255, 130, 36}},
      {.name = {252, 203, 0}, .plate = kDark, .light = {255, 214, 64}},
  }};
  return kLooks.at(quality - 1);
}

void runAt(float seconds, Node& node, const Action& action) {
  node.runAction(act::sequence({act::delay(seconds), action}));
}

Action spin(float secondsPerTurn) { return act::forever(act::rotateBy(secondsPerTurn, 360)); }

// The tile with its stars and its name beneath. The frame is the piece's own; the rest follows the draw.
std::unique_ptr<ui::Image> newPrizeTile(engine::Stage& stage, const rules::Prize& prize) {
  const ItemInfo item = itemInfoOf(itemIdOfEquipment(prize.equipmentId));
  const QualityLook& look = lookOf(prize.quality);
  auto tile = std::make_unique<ui::Image>(stage);
  tile->setName("prize");
  showItemTile(*tile, item);
  // Dark ground keeps the tile and its stars clear of the glare.
  tile->add(std::make_unique<Sprite>(stage, "lottery_ui_eye.png"), -1).setPosition(tile->size().centre());
  Sprite& halo = tile->add(std::make_unique<Sprite>(stage, "lottery_ui_rays.png"), -1);
  halo.setPosition(tile->size().centre());
  halo.setBlend(engine::Blend::Additive);
  halo.setColor(look.light);
  halo.setScale(1.15f);
  halo.runAction(spin(9));

  const float middle = tile->size().width / 2;
  addCentredStars(*tile, prize.quality, {middle, -30}, kStarSpacing);

  // The label comes before the plates because they take their width from it: a name 200 wide gets
  // plates of 296. Its z of 1 keeps it in front although they are added later.
  auto& name = tile->add(std::make_unique<ui::Label>(stage, item.name, "res/fonts/bold", 30.f), 1);
  name.setName("name");
  name.setColor(look.name);
  name.setPosition({middle, -70});
  for (const auto& [picture, color] :
       {std::pair{"lottery_ui_plate.png", look.plate}, {"lottery_ui_plate_rim.png", look.light}}) {
    auto& plate = tile->emplace<Sprite>(std::string_view(picture));
    plate.setSize({name.size().width + 96, plate.size().height});
    plate.setPosition(name.position());
    plate.setColor(color);
  }
  return tile;
}

}  // namespace

// The members refer to nodes in the panel's tree, the new marker included, so the panel and the
// display must outlive the gate.
TreasureGate::TreasureGate(const Display& display, ui::Widget& panel, Vec2 centre)
    : display_(display),
      panel_(panel),
      beyond_(panel.get("beyond")),
      leftHalf_(panel.get("Image_8")),
      rightHalf_(panel.get("Image_8_0")),
      marker_(panel.add(display.newSprite("#zhuuiclick.png", centre), kFrontZ)) {
  marker_.runAction(spin(16));
}

void TreasureGate::reveal(const rules::Prize& prize) {
  display_.addSpriteFramesWithFile("res/animation/lotteryUI");
  openHalf(Side::Left);
  openHalf(Side::Right);
  // Ends the endless spin before the quick last turn. The marker fades but is not removed, since
  // `showPrize` still reads its position.
  marker_.stopAllActions();
  runAt(kGateParts, marker_,
        act::together({act::rotateBy(0.5f, 360), act::scaleTo(0.5f, 0.2f), act::fadeOut(0.5f)}));
  openWormhole();
  showPrize(prize);
  celebrate(prize.quality);
}

// The seam is the right edge of the left half and the left edge of the right one. The anchor lies
// on the same edge, so a picture extends from the seam over its own half, and as a child of that
// half it slides away with it.
void TreasureGate::openHalf(Side side) {
  const bool isLeft = side == Side::Left;
  const float outward = isLeft ? -1 : 1;
  ui::Widget& half = isLeft ? leftHalf_ : rightHalf_;
  const auto addAtSeam = [&](std::string_view picture) -> Sprite& {
    Sprite& sprite =
        half.add(display_.newSprite(picture, {isLeft ? half.size().width : 0, half.size().height / 2}));
    sprite.setAnchor({isLeft ? 1.f : 0.f, 0.5f});
    sprite.setMirrored(isLeft);
    return sprite;
  };

  addAtSeam(isLeft ? "#lottery_ui_tansuoleft.png" : "#lottery_ui_tansuoright.png");
  Sprite& light = addAtSeam("#lottery_ui_light1.png");
  // Additive light tinted to black adds nothing, so it dies away as it drifts outward. Its two
  // steps of 0.5 seconds end at 1 second, just when the halves start to move.
  light.setBlend(engine::Blend::Additive);
  light.runAction(act::sequence(
      {act::together({act::tintTo(0.5f, Display::COLOR_BLACK), act::moveBy(0.5f, {20 * outward, 0})}),
       act::fadeOut(0.5f)}));
  runAt(kGateParts, half, act::moveBy(1, {500 * outward, 0}));
}

void TreasureGate::openWormhole() {
  Sprite& wormhole = addLight("#lottery_ui_wormhole1.png", Display::COLOR_WHITE);
  wormhole.loop(
      display_.stage.resources().sharedAnimation("wormhole", "lottery_ui_wormhole{}.png", 10, 0.05f));
  wormhole.setScale(0);
  runAt(kWormholeGrows, wormhole, act::scaleTo(kPrizeShown - kWormholeGrows, 4));
  runAt(kAllFades, wormhole, act::fadeOut(kFadeSeconds));

  // The spark from which it grows is the first thing seen between the halves.
  Sprite& seed = addLight("#lottery_ui_flare.png", {150, 225, 255});
  seed.setScale(2);
  seed.runAction(spin(6));
  // The growth lasts 1 second and the fade 1.5, so the seed is gone at 3 seconds, while the
  // wormhole is still growing.
  runAt(kWormholeGrows, seed, act::together({act::scaleTo(1, 3), act::fadeOut(1.5f)}));

  auto& dust = beyond_.emplace<engine::ParticleEmitter>("res/animation/wormhole_dust");
  dust.setPosition(beyond_.size().centre());
  runAt(kAllFades, dust, act::fadeOut(kFadeSeconds));
}

void TreasureGate::showPrize(const rules::Prize& prize) {
  ui::Image& tile = panel_.add(newPrizeTile(display_.stage, prize), kFrontZ);
  tile.setPosition(marker_.position());
  Sprite& rays = addLight("#lottery_ui_rays.png", lookOf(prize.quality).light);
  rays.runAction(spin(14));

  const float raysScale = 1.6f + 0.25f * static_cast<float>(prize.quality);
  for (const auto& [node, fullScale] : {std::pair<Node*, float>{&tile, 1}, {&rays, raysScale}}) {
    node->setScale(0);
    runAt(kPrizeGrows, *node, act::scaleTo(kPrizeShown - kPrizeGrows, fullScale));
    runAt(kAllFades, *node, act::scaleTo(kFadeSeconds, 0));
  }
}

// A flash, shock rings and a shower of glints as the prize arrives: the more, the better the prize.
void TreasureGate::celebrate(int quality) {
  const Color color = lookOf(quality).light;
  // Keeps a light hidden until its moment, then runs motion and fade together and removes the
  // node. The removal waits for the longer of the two, so `seconds` should match the motion's
  // length.
  const auto burst = [](Sprite& light, float lateness, float seconds, const Action& motion) {
    light.setVisible(false);
    runAt(kPrizeShown + lateness, light,
          act::sequence({act::show(), act::together({motion, act::fadeOut(seconds)}), act::removeSelf()}));
  };

  Sprite& flash = addLight("#lottery_ui_flare.png", Display::COLOR_WHITE);
  flash.setScale(7);
  burst(flash, 0, 0.6f, act::scaleTo(0.6f, 10));

  for (int i = 0; i < quality; ++i) {
    Sprite& ring = addLight("#lottery_ui_ring.png", color);
    ring.setScale(0.7f);
    burst(ring, 0.18f * static_cast<float>(i), 0.8f, act::scaleTo(0.8f, 5));
  }

  constexpr float kGoldenAngle = 137.5f;  // Spreads any number of glints evenly.
  // Quality 5 gives 80 glints. The last starts at 3.5 + 79 * 0.02 = 5.08 seconds and ends at 6.38,
  // just before the general fade at 6.5; more glints or longer gaps would run into it.
  for (int i = 0; i < 16 * quality; ++i) {
    const auto number = static_cast<float>(i);
    // Runs from 0 to 4 and ties distance to size: the nearest glints fly 240 at scale 0.7, the
    // farthest 440 at 0.3.
    const auto variety = static_cast<float>(i % 5);
    const Vec2 flight = engine::along(kGoldenAngle * number) * (240 + 50 * variety);
    Sprite& glint = addLight("#lottery_ui_flare.png", i % 3 == 0 ? Display::COLOR_WHITE : color);
    glint.setScale(0.7f - 0.1f * variety);
    burst(glint, 0.02f * number, 1.3f, act::together({act::moveBy(1.3f, flight), act::rotateBy(1.3f, 180)}));
  }
}

Sprite& TreasureGate::addLight(std::string_view picture, Color color) {
  Sprite& light = beyond_.add(display_.newSprite(picture, beyond_.size().centre()));
  light.setBlend(engine::Blend::Additive);
  light.setColor(color);
  return light;
}

}  // namespace zenith
