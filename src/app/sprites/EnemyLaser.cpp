/*
 * Runs a beam through rest, warning and fire on one counter, time_, which update() compares with
 * fixed marks and sets back at changes of phase. A cut by byHit() frees the owner at once and
 * moves the counter back, while the pictures go out later.
 */
#include "app/sprites/EnemyLaser.h"

namespace zenith {
namespace {

constexpr int kWarningTicks = 120;
constexpr int kWarningFrames = 6;
constexpr float kSecondsPerFrame = 0.1f;
constexpr float kSecondsToGoOut = 1;

// Hidden, at the muzzle, looping the frames NAME_1.png and on.
std::unique_ptr<Sprite> newLoop(const Display& display, const EnemyLaserSpec& spec, std::string_view suffix,
                                int frames) {
  const std::string name = std::string(spec.texture).append(suffix);
  display.addSpriteFramesWithFile("res/enemy/laser/e_laser");
  auto sprite = std::make_unique<Sprite>(display.stage);
  sprite->loop(display.stage.resources().sharedAnimation(name, name + "_{}.png", frames, kSecondsPerFrame));
  sprite->setPosition({spec.x, spec.y});
  sprite->setVisible(false);
  return sprite;
}

}  // namespace

EnemyLaser::EnemyLaser(const Display& display, const EnemyLaserSpec& spec)
    : BattleActor(display),
      spec_(spec),
      beam_(add(newLoop(display, spec, "", spec.quantity))),
      warning_(add(newLoop(display, spec, "_yb", kWarningFrames))),
      time_(spec.shootFrequence) {
  setScale({spec.scaleX, 1});
  beam_.setAnchor({0.5f, 0});
  // The beam's picture is anchored at its bottom edge, so half a turn makes it hang down from the
  // muzzle.
  beam_.setRotation(180);
  // Cancels the stretch of the parent, so the warning keeps its own width; scaleX must not be 0.
  warning_.setScale({1 / spec.scaleX, 1});
}

void EnemyLaser::update() {
  // With firstShootTime 60, shootFrequence 200 and delay 90, the mark is 260. The count starts at
  // 200, warns at 260 and fires at 380, where it returns to 260. At 350 the beam ends and the
  // count drops to 60, which gives a rest of 200 ticks.
  const int phaseStart = spec_.firstShootTime + spec_.shootFrequence;
  if (phase_ == Phase::Warning && time_ == phaseStart + kWarningTicks) {
    phase_ = Phase::Beam;
    beam_.setVisible(true);
    time_ = phaseStart;
  }
  if (phase_ == Phase::Beam && time_ == phaseStart + spec_.delay) {
    goOut();
    time_ = spec_.firstShootTime;
  }
  if (phase_ == Phase::Idle && time_ == phaseStart) {
    phase_ = Phase::Warning;
    warning_.setVisible(true);
    holdsOwner_ = true;
  }
  ++time_;
}

void EnemyLaser::byHit() {
  after(kSecondsToGoOut, [this] { goOut(); });
  // The beam's remaining time is added to the rest that follows.
  time_ -= spec_.shootFrequence + spec_.delay;
  // With the same figures, a cut at 300 leaves 10, so the next warning is 250 ticks away. One at
  // 280 would give -10 and starts a plain rest at 60.
  if (time_ < 0) time_ = spec_.firstShootTime;
  holdsOwner_ = false;
}

void EnemyLaser::goOut() {
  phase_ = Phase::Idle;
  beam_.setVisible(false);
  warning_.setVisible(false);
  holdsOwner_ = false;
}

HitBox EnemyLaser::getBox() const {
  const Vec2 muzzle = beam_.worldPosition();
  // Only half of the drawn width hurts: a picture 80 wide at scaleX 0.5 gives a box of 20, centred
  // on the muzzle.
  const Size size{beam_.size().width * spec_.scaleX / 2, beam_.size().height};
  return {muzzle.x - size.width / 2, muzzle.y - size.height, size.width, size.height};
}

std::unique_ptr<EnemyLaser> newLaser(const Display& display, const EnemyLaserSpec& spec) {
  return std::make_unique<EnemyLaser>(display, spec);
}

}  // namespace zenith
