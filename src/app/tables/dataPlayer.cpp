/*
 * Turns an equipment id into what the piece fires at each of its five firepower levels: beams if
 * its row holds beam ids, launchers otherwise.
 */
#include "app/tables/dataPlayer.h"

#include <algorithm>

#include "app/tables/Split.h"
#include "app/tables/datas/Arsenal.h"
#include "app/tables/datas/Rows.h"

namespace zenith::dataPlayer {
namespace {

WeaponLevel beamLevel(int laserId) {
  constexpr double kHitsPerSecond = 60;  // A beam hits on every tick.
  return {.laser = datas::rowById(datas::PLasers(), laserId), .bulletQuantity = kHitsPerSecond};
}

WeaponLevel bulletLevel(std::string_view launcherIds) {
  WeaponLevel level;
  for (const int id : splitIds(launcherIds)) {
    // Unlike with enemies, a launcher id without a row is an error here: value() throws.
    level.launchers.push_back(datas::rowById(datas::PBullets(), id).value());
  }
  // Only the first launcher's figure counts for the level, so each list must hold at least one id.
  level.bulletQuantity = level.launchers.front().bulletQuantity;
  return level;
}

}  // namespace

std::optional<WeaponLevels> getWeapon(int id) {
  const auto weapons = datas::PEquipWeapon();
  const auto weapon = std::ranges::find(weapons, id, &datas::EquipWeapon::id);
  if (weapon == weapons.end()) return std::nullopt;

  WeaponLevels levels;
  if (const auto& beams = weapon->laserids) {
    std::ranges::transform(*beams, levels.begin(), beamLevel);
  } else {
    std::ranges::transform(weapon->bulletids, levels.begin(), bulletLevel);
  }
  return levels;
}

std::optional<SkillSetting> getSkill(int id) { return datas::rowById(datas::PSkills(), id); }

}  // namespace zenith::dataPlayer
