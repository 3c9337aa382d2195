/*
 * Draws an animated beam and works out its damage per tick. In each tick the target's tag and then
 * the length are set, and `update` raises the damage and changes the picture. The two tags decide
 * whether a sharp beam is still on the same enemy; a new enemy or a miss puts the damage back to
 * its base.
 */
#include "app/sprites/Laser.h"

#include <fmt/core.h>

#include <algorithm>

namespace zenith {
namespace {

constexpr int kTicksBetweenRaises = 62;
constexpr int kTicksPerFrame = 5;

engine::AnimationRef framesOf(const Display& display, const PlayerLaserSpec& spec) {
  const std::string path = fmt::format("res/player/laser/{}", spec.texture);
  return display.stage.resources().sharedAnimation(path, path + "_{}.jpg", spec.quantity, 0);
}

// Null for the beams that have none.
std::unique_ptr<Sprite> newSpark(const Display& display, std::string_view texture) {
  // Texture `l2`, for example, takes its spark from the `hit2` pictures.
  if (texture != "l1" && texture != "l2" && texture != "l3") return nullptr;
  const std::string path = fmt::format("res/player/laser/hit{}", texture.substr(1));
  auto spark = std::make_unique<Sprite>(display.stage);
  spark->loop(display.stage.resources().sharedAnimation(path, path + "_{}.png", 2, 0.2f));
  spark->setScale({2.2f, 1});
  return spark;
}

}  // namespace

// The initializers build on each other: the picture needs `frames_`, the size needs the picture
// and the length needs the size. The members must stay declared in that order.
Laser::Laser(const Display& display, const PlayerLaserSpec& spec, const std::optional<SkillSetting>& skill)
    : BattleActor(display),
      baseAttack_(spec.attack),
      attack_(spec.attack),
      sharp_(skill && skill->family == SkillFamily::Sharp ? skill : std::nullopt),
      frames_(framesOf(display, spec)),
      image_(emplace<Sprite>(frames_->frames.front())),
      fullSize_(image_.size()),
      length_(fullSize_.height) {
  setScale({spec.scaleX, 1});
  // Anchored at the middle of its foot, so a cut shortens the beam at the far end.
  image_.setAnchor({0.5f, 0});
  image_.setPosition({spec.x, spec.y});
  image_.setBlend(engine::Blend::Additive);
  if (auto spark = newSpark(display, spec.texture)) {
    spark_ = &add(std::move(spark));
    spark_->setPosition({0, length_});
  }
}

void Laser::setLength(float length) {
  length_ = length;
  if (!sharp_) return;
  // The comparison is exact, so a miss has to be passed as `kFullLength` itself, not as a length
  // close to it.
  if (length == kFullLength) {
    restartRamp(engine::kNoTag);
  } else if (targetTag1_ != targetTag2_) {
    // The first tick on a new enemy only notes its tag; the ramp starts with the next tick on the
    // same one.
    restartRamp(targetTag1_);
  } else {
    isRamping_ = true;
  }
}

void Laser::restartRamp(int targetTag) {
  targetTag2_ = targetTag;
  isRamping_ = false;
  rampTicks_ = 0;
  attack_ = baseAttack_;
}

void Laser::update() {
  ramp();
  if (++frameTicks_ == kTicksPerFrame) showNextFrame();
}

void Laser::ramp() {
  // The order of the tests matters: the counter only grows while a sharp beam is ramping.
  if (!sharp_ || !isRamping_ || ++rampTicks_ < kTicksBetweenRaises) return;
  rampTicks_ = 0;
  // With a base of 100, a `parameter1` of 0.1 and a `parameter2` of 0.5, each 62 ticks add 10
  // until 150 is reached. Without `parameter2` the cap is the base, and the damage stays there.
  const double cap = baseAttack_ * (1 + sharp_->parameter2.value_or(0));
  attack_ = std::min(cap, attack_ + baseAttack_ * sharp_->parameter1);
}

void Laser::showNextFrame() {
  frameTicks_ = 0;
  image_.setFrame(frames_->frames[nextFrame_]);
  // A new length shows only here, so the picture can lag behind `length_` by a few ticks.
  image_.cut({0, 0, fullSize_.width, length_});
  if (spark_) spark_->setPosition({0, length_});
  nextFrame_ = (nextFrame_ + 1) % frames_->frames.size();
}

HitBox Laser::getBox() const {
  const Vec2 foot = worldPosition();
  // Only the middle quarter of the picture's width hits: 80 wide at scale 1 gives a box 20 wide,
  // centred on the foot.
  const float width = fullSize_.width * scale().x / 4;
  return {foot.x - width / 2, foot.y, width, fullSize_.height};
}

std::unique_ptr<Laser> newLaser(const Display& display, const PlayerLaserSpec& spec,
                                const std::optional<SkillSetting>& skill) {
  return std::make_unique<Laser>(display, spec, skill);
}

}  // namespace zenith
