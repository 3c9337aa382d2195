// The skill that a piece of equipment may carry.
#pragma once

#include <optional>
#include <string_view>

namespace zenith {

enum class SkillFamily {
  Sharp,   // A beam's damage grows in steps of `parameter1`, up to `parameter2`; both are shares of its base.
  Crit,    // With the chance `parameter1`, a bullet's damage is multiplied by `parameter2`.
  Bounce,  // With the chance `parameter1`, a hit does not spend the bullet.
  Avoid,   // The share `parameter1` is taken off each hit on the fighter.
  Courage,  // With the chance `parameter1`, a hit on the fighter raises its firepower level.
};

struct SkillSetting {
  int id = 0;
  SkillFamily family = SkillFamily::Sharp;
  std::string_view skillName;
  int skillLevel = 1;
  double parameter1 = 0;
  std::optional<double> parameter2;
  std::string_view description;
};

}  // namespace zenith
