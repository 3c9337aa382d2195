// Moves the fighter by a finger's motion, never to the finger. A drag belongs to the finger that began it.
#pragma once

#include "app/layers/battle/Battlefield.h"

namespace zenith {

class Steering {
 public:
  // Takes the touches of the field's root.
  explicit Steering(Battlefield& field);
  Steering(const Steering&) = delete;
  Steering& operator=(const Steering&) = delete;

  void endDrag() { drag_.reset(); }

 private:
  bool canSteer() const { return !field_.isgamepause() && field_.fighter.isFlying(); }
  void began(const engine::Touch& touch);
  void moved(const engine::Touch& touch);
  void ended(const engine::Touch& touch);

  Battlefield& field_;
  std::optional<engine::Touch> drag_;  // Where its finger was last.
};

}  // namespace zenith
