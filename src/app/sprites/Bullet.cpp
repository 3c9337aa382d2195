/*
 * Carries a bullet through waiting, flight and its end by fading or bursting. advance() does one
 * tick, and ticks_ decides when the bullet starts, spreads and may begin to home. Ending it goes
 * through finish(), which marks it inactive and takes it out of its layer.
 */
#include "app/sprites/Bullet.h"

#include "app/sprites/SharedAnimations.h"
#include "engine/Time.h"

namespace zenith {
namespace {

constexpr int kTicksFromSpreadToUpturn = 10;
constexpr int kTicksFromSpreadToHoming = 8;
constexpr int kCallsBetweenAims = 20;
constexpr int kWobbleDegreesPerTick = 5;
constexpr int kFadePerTick = 20;

bool rollsSkill(const BulletTraits& traits, SkillFamily family, engine::Random& random) {
  // The family is compared first, so a bullet without this skill draws no random number.
  return traits.skill && traits.skill->family == family && random.fraction() < traits.skill->parameter1;
}

// Rolled once, at creation, so a bullet's damage stays fixed. An attack of 10 with a crit
// multiplier of 2 and a factor of 1.5 gives 30.
double rollAttack(const BulletModel& model, engine::Random& random) {
  const BulletTraits& traits = model.traits;
  double attack = traits.attack.value_or(model.type.attack);
  if (rollsSkill(traits, SkillFamily::Crit, random)) attack *= traits.skill->parameter2.value_or(1);
  return attack * traits.bulletAttackFactor;
}

}  // namespace

Bullet::Bullet(const Display& display, std::shared_ptr<const BulletModel> model)
    : BattleActor(display),
      model_(std::move(model)),
      shownSince_(stage().stepCount()),
      attack_(rollAttack(*model_, stage().random())),
      speed_(model_->type.initRate) {
  setScale({model_->type.scaleX, model_->type.scaleY});
}

void Bullet::setAngle(float heading) {
  direction_ = engine::along(heading);
  // An upright bullet flies along the heading without turning its picture, and accelerate() later
  // reads the remembered angle.
  if (model_->traits.angle2up && heading != 0) {
    specialAngle_ = heading;
  } else {
    setRotation(heading);
  }
}

bool Bullet::advance() {
  if (state_ != B_STATE_ACTIVE) {
    if (state_ == B_STATE_INVISIBLE) fade();
    return false;
  }
  if (isWaiting()) {
    ++ticks_;
    return false;
  }
  // Must precede the count: with no delays the spread is due at tick 0, which would otherwise be
  // missed.
  spread();
  ++ticks_;
  accelerate();
  // The position is tested before the move, so a bullet that has just crossed the edge is still
  // reported once and ends on the next tick.
  if (!isOnScreen()) {
    finish();
    return false;
  }
  setPosition(position() + velocity());
  if (model_->type.bulletTrace) wobble(*model_->type.bulletTrace);
  return true;
}

void Bullet::spread() {
  const int sinceSpread = ticks_ - model_->spreadTick();
  if (sinceSpread == 0) setAngle(nextAngle_);
  // From here accelerate() sends an upright bullet along heading 0, but only while its speed is
  // still changing.
  if (sinceSpread == kTicksFromSpreadToUpturn) specialAngle_ = 0;
}

void Bullet::accelerate() {
  const BulletType& type = model_->type;
  const bool isShortOfRate = type.acc > 0 ? speed_ < type.rate : type.acc < 0 && speed_ > type.rate;
  if (!isShortOfRate) return;
  // The speed is not clamped: from 2 with acc 3 and rate 6 it goes to 5, then 8, and stays there.
  speed_ += type.acc;
  if (model_->traits.angle2up) direction_ = engine::along(specialAngle_);
}

void Bullet::wobble(const BulletTrace& trace) {
  const Vec2 phase = engine::along(static_cast<float>(wobblePhase_));
  setPosition(position() + Vec2{trace.rateX * phase.x, trace.rateY * phase.y});
  wobblePhase_ = (wobblePhase_ + kWobbleDegreesPerTick) % 360;
}

void Bullet::setTarget(std::optional<Vec2> target) {
  if (state_ != B_STATE_ACTIVE || ticks_ < model_->spreadTick() + kTicksFromSpreadToHoming) return;
  if (homingCalls_++ < kCallsBetweenAims) return;
  // Reset even without a target, so a missed aim costs another full round of calls.
  homingCalls_ = 0;
  if (target) setAngle(engine::headingOf(*target - position()));
}

bool Bullet::byHit() {
  if (state_ != B_STATE_ACTIVE) return false;
  if (rollsSkill(model_->traits, SkillFamily::Bounce, stage().random())) return true;
  if (model_->type.hp == BulletHp::Bursts) burn();
  return false;
}

void Bullet::burn() {
  if (state_ != B_STATE_ACTIVE) return;
  state_ = B_STATE_BURN;
  setScale(1);
  setZ(z() + 1);  // Bursts are on another texture; above the other bullets they share one draw call.
  burst_ = hitAnimation(display);
  // Restarts the age that draw() uses, so the burst begins at its first frame. Six frames of 0.1
  // seconds end it after 0.6 seconds.
  shownSince_ = stage().stepCount();
  after(burst_->secondsPerFrame * static_cast<float>(burst_->frames.size()), [this] { finish(); });
}

void Bullet::invisible() {
  if (state_ == B_STATE_ACTIVE) state_ = B_STATE_INVISIBLE;
}

void Bullet::fade() {
  // From an opacity of 255, twelve calls bring it to 15 and the thirteenth ends the bullet.
  if (opacity() < kFadePerTick) return finish();
  setOpacity(opacity() - kFadePerTick);
}

void Bullet::finish() {
  state_ = B_STATE_INACTIVE;
  removeFromParent();
}

// The frame follows from the bullet's age, so that thousands of bullets need no action each.
void Bullet::draw(engine::DrawList& list, const engine::Brush& brush) const {
  const engine::Animation& animation = burst_ ? *burst_ : *model_->look;
  std::size_t index = 0;
  if (animation.frames.size() > 1) {
    const auto age = static_cast<float>(stage().stepCount() - shownSince_) * engine::kSecondsPerStep;
    // The small addition keeps a rounding error at a frame's boundary from showing the previous
    // frame again.
    index = static_cast<std::size_t>(age / animation.secondsPerFrame + 1e-3f) % animation.frames.size();
  }
  if (const engine::Frame* frame = animation.frames[index].get()) {
    list.addQuad(brush, Rect::around({}, frame->size), frame->texture.get(), frame->area);
  }
}

std::unique_ptr<Bullet> createBullet(const Display& display, std::shared_ptr<const BulletModel> model) {
  return std::make_unique<Bullet>(display, std::move(model));
}

}  // namespace zenith
