// One bullet. Its layer's owner steps it and tests its position; it leaves the layer by itself when it is
// spent, or outside the screen's rectangle in that layer's coordinates.
#pragma once

#include <cstdint>
#include <optional>

#include "app/sprites/BattleActor.h"
#include "app/tables/Launcher.h"
#include "app/tables/Skill.h"

namespace zenith {

enum BulletState { B_STATE_ACTIVE = 1, B_STATE_INACTIVE, B_STATE_BURN, B_STATE_INVISIBLE };

// What a weapon list gives to each of its bullets.
struct BulletTraits {
  std::optional<double> attack;  // In place of the bullet type's.
  std::optional<SkillSetting> skill;
  double bulletAttackFactor = 1;
  bool angle2up = false;  // The picture stays upright, and the bullet turns upward after it has spread.
};

// What all bullets of one launcher share.
struct BulletModel {
  BulletType type;
  BulletTraits traits;
  int disperseDelay = 0;
  engine::AnimationRef look;  // A still picture is an animation of one frame.

  int spreadTick() const { return type.delay + disperseDelay; }
};

class Bullet final : public BattleActor {
 public:
  Bullet(const Display& display, std::shared_ptr<const BulletModel> model);

  // One tick. The new position, or nothing while it waits, fades or bursts.
  std::optional<Vec2> run() { return advance() ? std::optional(position()) : std::nullopt; }
  void setAngle(float heading);
  // The heading that it takes when it spreads.
  void setNextAngle(float heading) { nextAngle_ = heading; }
  // Homing: call it once a tick, before `run`. Every 21st call turns the bullet.
  void setTarget(std::optional<Vec2> target);
  // True when a bounce skill spares it.
  bool byHit();
  void burn();
  void invisible();

  BulletState state() const { return state_; }
  double attack() const { return attack_; }
  bool isSeek() const { return model_->type.isSeek; }
  // It has not started to move, and cannot hit yet.
  bool isWaiting() const { return ticks_ < model_->type.delay; }
  // Points a tick, without the wobble.
  Vec2 velocity() const { return direction_ * speed_; }

 protected:
  void draw(engine::DrawList& list, const engine::Brush& brush) const override;

 private:
  bool advance();
  void spread();
  void accelerate();
  void wobble(const BulletTrace& trace);
  void fade();
  void finish();

  std::shared_ptr<const BulletModel> model_;
  engine::AnimationRef burst_;  // Shown in place of the model's look.
  std::uint64_t shownSince_;    // The step at which its animation began.
  double attack_;
  Vec2 direction_;
  float speed_;
  float nextAngle_ = 0;
  float specialAngle_ = 0;  // Where a change of speed sends an `angle2up` bullet.
  int ticks_ = 0;
  int wobblePhase_ = 0;
  int homingCalls_ = 0;
  BulletState state_ = B_STATE_ACTIVE;
};

// New bullets, which the caller adds to a layer.
using Bullets = std::vector<std::unique_ptr<Bullet>>;

std::unique_ptr<Bullet> createBullet(const Display& display, std::shared_ptr<const BulletModel> model);

}  // namespace zenith
