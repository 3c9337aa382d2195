// A gun on a bone of a boss's skeleton. It is only for show: it may turn, but never fires and is never hit.
#pragma once

#include "engine/Skeleton.h"

namespace zenith {

class BossWeapon {
 public:
  BossWeapon(engine::Skeleton::Bone& bone, bool isLock) : bone_(&bone), isLock_(isLock) {}

  // Turns a locking part a little toward a point of the screen.
  void run(engine::Vec2 target);
  bool isShown() const { return bone_->isShown(); }

 private:
  engine::Skeleton::Bone* bone_;
  bool isLock_;
  float angle_ = 0;
};

inline BossWeapon newWeapon(engine::Skeleton::Bone& bone, bool isLock) { return {bone, isLock}; }

}  // namespace zenith
