// The tables behind dataPlayer, each in the order of its ids.
#pragma once

#include <span>

#include "app/tables/dataPlayer.h"

namespace zenith::datas {

// What one piece of equipment fires at each firepower level: launchers or a beam.
struct EquipWeapon {
  int id = 0;
  std::array<std::string_view, kPowerfulLevel> bulletids;  // Launcher ids, joined by ";".
  std::optional<std::array<int, kPowerfulLevel>> laserids;
};

std::span<const EquipWeapon> PEquipWeapon();
std::span<const Launcher> PBullets();
std::span<const PlayerLaserSpec> PLasers();
std::span<const SkillSetting> PSkills();

}  // namespace zenith::datas
