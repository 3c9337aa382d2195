// The two things that a pilot carries into battle and spends with a button.
#pragma once

#include "app/tables/dataUser.h"

namespace zenith {

enum class Supply { Bomb, Shield };

inline int stockOf(const DataUser& profile, Supply supply) {
  return supply == Supply::Bomb ? profile.getBoomNum() : profile.getProtectNum();
}

}  // namespace zenith
