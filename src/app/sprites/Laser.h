// A beam of the fighter or of a wingman. With a sharp skill its damage grows while it stays on one enemy.
#pragma once

#include "app/sprites/BattleActor.h"
#include "app/tables/dataPlayer.h"

namespace zenith {

class Laser final : public BattleActor {
 public:
  // The length of a beam that touches nothing.
  static constexpr float kFullLength = 1140;

  Laser(const Display& display, const PlayerLaserSpec& spec, const std::optional<SkillSetting>& skill);

  // The tag of the enemy that it hits in this tick. Only a sharp beam minds.
  void setTargetTag(int tag) { targetTag1_ = tag; }
  // Once a tick in a battle, before `update`.
  void setLength(float length);
  void update();

  // At full height, whatever its length.
  HitBox getBox() const;
  // Damage a tick.
  double attack() const { return attack_; }
  float length() const { return length_; }

 private:
  void restartRamp(int targetTag);
  void ramp();
  void showNextFrame();

  double baseAttack_;
  double attack_;
  std::optional<SkillSetting> sharp_;
  int targetTag1_ = engine::kNoTag;  // Hit in this tick.
  int targetTag2_ = engine::kNoTag;  // Followed by the ramp.
  bool isRamping_ = false;
  int rampTicks_ = 0;

  engine::AnimationRef frames_;
  Sprite& image_;
  Sprite* spark_ = nullptr;
  Size fullSize_;
  float length_;
  std::size_t nextFrame_ = 0;
  int frameTicks_ = 0;
};

std::unique_ptr<Laser> newLaser(const Display& display, const PlayerLaserSpec& spec,
                                const std::optional<SkillSetting>& skill);

}  // namespace zenith
