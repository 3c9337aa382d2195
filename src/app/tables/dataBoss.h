// What only bosses have: the meaning of their ids, the parts on their skeletons and the gems they leave.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/tables/RewardKind.h"

namespace zenith {

inline constexpr int kBossFamilies = 5;

// A boss id is its family (1 to 5, which picks the skeleton) times 100000 plus a code.
constexpr bool isBossId(int enemyId) { return enemyId > 100000; }
constexpr int bossFamily(int bossId) { return bossId / 100000; }
constexpr int bossCode(int bossId) { return bossId % 100000; }
// The second form is the row after the first.
constexpr bool hasTwoForms(int bossId) { return bossCode(bossId) >= 10000; }

// A weapon part mounted on a bone.
struct BossWeaponSpec {
  std::map<int, int> id;                  // from the boss's current id to the part's enemy row
  bool isLock = false;                    // turns toward the fighter
  std::string_view name;                  // the bone
  std::vector<std::string_view> hits;     // bones that the part's loss hides
  std::vector<std::string_view> changes;  // bones that it switches to their second display
};

// The parts of a family's first and second form, in mounting order.
using BossPartLists = std::array<std::vector<BossWeaponSpec>, 2>;

namespace dataBoss {

std::optional<BossPartLists> getWData(int family);
// How many gems of one kind a boss throws out. `bossId` is its id at its final death.
std::optional<int> dataRewardData(int bossId, RewardKind kind);

}  // namespace dataBoss
}  // namespace zenith
