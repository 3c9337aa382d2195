#include "app/sprites/BossWeapon.h"

namespace zenith {

void BossWeapon::run(engine::Vec2 target) {
  constexpr float kDegreesPerStep = 0.4f;
  if (!isLock_) return;
  // The gun points down at an angle of 0, so the heading that counts is the one from the target to the gun.
  const float missing = engine::headingOf(bone_->worldPosition() - target) - angle_;
  if (std::abs(missing) > kDegreesPerStep) angle_ += std::copysign(kDegreesPerStep, missing);
  bone_->setExtraRotation(angle_);
}

}  // namespace zenith
