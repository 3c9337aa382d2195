/*
 * Moves a collectable reward through its states: it rises, then falls or bounces about, and flies
 * to the target once that is near. `setTarget` handles the pull and sets the speed, and `run` does
 * the moving. Gems fall under gravity and become inactive off the screen, while the other kinds
 * bounce within it.
 */
#include "app/sprites/Reward.h"

#include "app/sprites/Bounce.h"
#include "configofgame.h"

namespace zenith {
namespace {

constexpr int kRisingTicks = 30;
constexpr float kPullDistance = 150;
constexpr float kGravity = 0.15f;
constexpr float kGemSpeedAfterRising = -8;
constexpr float kGemSpeedWhenLetGo = -10;

struct Look {
  std::string_view animation;
  int frames = 4;
  float scale = 1;
};

const Look& lookOf(RewardKind type) {
  // The entries follow the order of `RewardKind` from `R_STAR1` on, so a new kind needs its look
  // at the same place.
  static constexpr std::array<Look, kRewardKinds.size()> kLooks{{{"green", 6, 0.8f},
                                                                 {"blue", 6, 1.3f},
                                                                 {"purple", 6, 2},
                                                                 {"upgrade20"},
                                                                 {"upgrade30"},
                                                                 {"protect"},
                                                                 {"hp"}}};
  return kLooks.at(type - R_STAR1);
}

}  // namespace

Reward::Reward(const Display& display, Vec2 position, RewardKind type) : BattleActor(display), type_(type) {
  const Look& look = lookOf(type);
  const std::string name(look.animation);
  // Loaded before any frame is asked for, since the animation and the circle below come by name.
  display.addSpriteFramesWithFile(GAME_IMAGE.REWARD_FILE);
  auto& picture = emplace<Sprite>();
  picture.loop(stage().resources().sharedAnimation(name, name + "{}.png", look.frames, 0.1f));

  // Its own bounds are its picture's.
  setSize(picture.size());
  setAnchor({0.5f, 0.5f});
  picture.setPosition(size().centre());
  setPosition(position);
  setScale(look.scale);
  if (isGem(type)) {
    setRotation(static_cast<float>(stage().random().between(0, 360)));
  } else {
    add(display.newSprite("#circle.png", size().centre()), 5)
        .runAction(act::forever(act::rotateBy(0.8f, -360)));
  }
}

float Reward::scaleOf(RewardKind type) { return lookOf(type).scale; }

void Reward::setTarget(std::optional<Vec2> target) {
  if (state_ == R_STATE_INACTIVE) return;
  if (!target) {
    setFree(kGemSpeedWhenLetGo);
  } else if (state_ == R_STATE_SEEK) {
    // A tenth of the remaining way, worked out anew in each call, so the flight slows as it nears:
    // 100 away gives 10, then 90 gives 9.
    speed_ = (*target - position()) / 10;
  } else if (distance(*target, position()) < kPullDistance) {
    // Only the state changes here; the speed towards the target is set by the next call.
    state_ = R_STATE_SEEK;
  }
}

void Reward::setFree(float gemSpeed) {
  state_ = R_STATE_FREE;
  // Gems drop straight down, so only `y` counts for them. The others set off at a slant, 2 down
  // and 1 to either side.
  speed_ = isGem(type_) ? Vec2{0, gemSpeed} : Vec2{stage().random().between(-1, 1) == 1 ? 1.f : -1.f, -2};
}

void Reward::run() {
  if (state_ == R_STATE_WAIT) {
    // The count is compared before it grows, so from zero it rises 30 times by one point, and the
    // next call lets it go.
    if (waited_++ == kRisingTicks) return setFree(kGemSpeedAfterRising);
    setPosition(position() + Vec2{0, 1});
  } else if (state_ == R_STATE_SEEK) {
    setPosition(position() + speed_);
  } else if (state_ == R_STATE_FREE && isRun_) {
    if (isGem(type_)) return fall();
    setPosition(bounceWithin(Rect::of(display.size), position(), speed_));
  }
}

void Reward::fall() {
  // Tested before the move, so a gem that has just left becomes inactive one tick later.
  if (!isOnScreen()) return setState(R_STATE_INACTIVE);
  // Gravity acts before the move: a gem let go at -8 first falls by 8.15, then by 8.3.
  speed_.y -= kGravity;
  setPosition(position() + Vec2{0, speed_.y});
}

void Reward::hit() {
  // An inactive reward ignores later calls of `setTarget` and `run`, so it can neither be pulled
  // nor move again.
  state_ = R_STATE_INACTIVE;
  removeFromParent();
}

std::unique_ptr<Reward> createReward(const Display& display, Vec2 position, RewardKind type) {
  // Other kinds have no look in the table. The caller gets null for them and has to check for it.
  if (type < R_STAR1 || type > R_HP_UP) return nullptr;
  return std::make_unique<Reward>(display, position, type);
}

}  // namespace zenith
