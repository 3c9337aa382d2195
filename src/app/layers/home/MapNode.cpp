/*
 * Draws one level on the world map and turns touches into a choice of that level. The show methods
 * set the node's picture and its size first and then pin decorations at offsets from its centre.
 * Touches count from the call of onChosen; from then on a press, its moves and its lift share two
 * pieces of state, one for a finger that went down on the node and one for a touch that is still a
 * tap.
 */
#include "app/layers/home/MapNode.h"

#include <fmt/core.h>

#include "app/layers/common/ItemTile.h"
#include "app/rules/MapProgress.h"
#include "engine/ui/Label.h"

namespace zenith {
namespace {

constexpr Color kBossColor{254, 126, 130};
constexpr Color kLevelColor{0, 236, 247};
constexpr float kSecondsPerFrame = 0.08f;

// From the node's centre.
constexpr Vec2 kStarPlate{0, -50};
constexpr Vec2 kNumber{0, 20};
constexpr Vec2 kPadlock{0, 50};
constexpr Vec2 kMarker{0, 70};
constexpr Vec2 kBurst = kMarker + Vec2{0, 60};
constexpr float kStarSpacing = 30;

constexpr float kLongestTapTravel = 10;
constexpr Rect kCore{0, 0, 100, 100};

}  // namespace

MapNode::MapNode(MyApp& app, int level, bool isBoss)
    : Image(app.stage, isBoss ? "weijihuoguanka da.png" : "weijihuoguanka xiao.png"),
      app_(app),
      level_(level),
      isBoss_(isBoss) {
  setName(fmt::format("level_{}", level));
  setPosition(rules::nodePosition(level));
}

void MapNode::showCleared(int stars) {
  showLit();
  addDecoration("#guankaxingji.png", kStarPlate, 0).setScale(0.9f);
  addStars(*this, stars, size().centre() + kStarPlate - Vec2{kStarSpacing, 0}, kStarSpacing);
  if (isBoss_) {
    addDecoration("#kouluo.png", kNumber, 1);
    return;
  }
  auto& number = add(std::make_unique<ui::Label>(stage(), std::to_string(level_), "res/fonts/font1"), 1);
  number.setFontSize(24 * 1.3f);
  number.setPosition(size().centre() + kNumber);
}

void MapNode::showLocked() {
  showPicture("jiesuoguankadi.png");
  addDecoration("#jiesuoguankasuo.png", kPadlock, 1);
}

void MapNode::showCurrent() {
  showLit();
  addGlow("#item_select1.png", {})
      .loop(stage().resources().sharedAnimation("item_select", "item_select{}.png", 15, kSecondsPerFrame));
  addDecoration("#dangqiantishi.png", kMarker, 1)
      .runAction(act::forever(act::sequence({act::moveBy(0.5f, {0, 20}), act::moveBy(0.5f, {0, -20})})));
}

void MapNode::playBurst(std::function<void()> done) {
  const auto flash =
      stage().resources().sharedAnimation("item_start", "item_start{}.png", 6, kSecondsPerFrame);
  // Six frames of 0.08 seconds delay done by about half a second; the glow removes itself only
  // after done has returned.
  addGlow("#item_start1.png", kBurst)
      .runAction(act::sequence({act::animate(flash), act::call(std::move(done)), act::removeSelf()}));
}

void MapNode::showPicture(std::string_view picture) {
  setPicture(picture);
  // Decorations are placed from size().centre(), so the size must follow the picture; without a
  // frame the old size stays.
  if (frame()) setSize(frame()->size);
}

void MapNode::showLit() { showPicture(isBoss_ ? "jihuohong.png" : "jihuolan.png"); }

Sprite& MapNode::addDecoration(std::string_view picture, Vec2 fromCentre, int z) {
  return add(app_.display.newSprite(picture, size().centre() + fromCentre), z);
}

Sprite& MapNode::addGlow(std::string_view picture, Vec2 fromCentre) {
  Sprite& glow = addDecoration(picture, fromCentre, 1);
  glow.setColor(isBoss_ ? kBossColor : kLevelColor);
  return glow;
}

void MapNode::onChosen(std::function<void()> handler) {
  chosenHandler_ = std::move(handler);
  setTouchListener({.began = [this](const engine::Touch& touch) { return fingerDown(touch.position); },
                    .moved = [this](const engine::Touch& touch) { fingerMoved(touch.position); },
                    .ended = [this](const engine::Touch&) { fingerLifted(); }});
}

engine::Claim MapNode::fingerDown(Vec2 point) {
  if (!isHit(point)) return engine::Claim::Ignore;
  tapStart_ = point;
  isTouched_ = true;
  if (!choosesOnPress_ || !kCore.contains(toWorld().unapply(point))) return engine::Claim::Share;
  // Choosing here clears isTouched_, so a later lift of the same finger finds nothing to do and
  // the level is chosen once.
  fingerLifted();
  return engine::Claim::Swallow;
}

void MapNode::fingerMoved(Vec2 point) {
  // A finger that goes from (0, 0) to (6, 8) has travelled exactly 10 and still taps; any further
  // and tapStart_ is cleared, and coming back does not restore it.
  if (tapStart_ && engine::distance(*tapStart_, point) > kLongestTapTravel) tapStart_.reset();
}

void MapNode::fingerLifted() {
  // Both states are cleared before the handler runs. The sound also plays at the end of a drag,
  // while the handler needs tapStart_ to have lasted.
  if (!std::exchange(isTouched_, false)) return;
  app_.audioUtil.playEffect(GAME_SOUND.TOUCH_EFFECT);
  if (std::exchange(tapStart_, std::nullopt)) chosenHandler_();
}

}  // namespace zenith
