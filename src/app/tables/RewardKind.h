// The kinds of pick-up that enemies leave in battle.
#pragma once

#include <array>

namespace zenith {

enum RewardKind {
  R_STAR1 = 1,  // small gem
  R_STAR2,      // middle gem
  R_STAR3,      // large gem
  R_WEAPON_UP1,
  R_WEAPON_UP2,
  R_PROTECT,
  R_HP_UP,
};

inline constexpr std::array kRewardKinds{R_STAR1,      R_STAR2,   R_STAR3, R_WEAPON_UP1,
                                         R_WEAPON_UP2, R_PROTECT, R_HP_UP};

constexpr bool isGem(RewardKind kind) { return kind <= R_STAR3; }

}  // namespace zenith
