// What the fighter's equipment fires, and its skills. Every result is the caller's own copy.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "app/tables/Launcher.h"
#include "app/tables/Skill.h"

namespace zenith {

struct PlayerLaserSpec {
  int id = 0;
  std::string_view texture;  // The images res/player/laser/TEXTURE_1.jpg and on.
  int quantity = 1;          // How many of them there are.
  float scaleX = 1;          // Narrows the hit box too.
  float x = 0;               // The offset of the beam's foot from its owner.
  float y = 0;
  double attack = 1;  // Damage a tick; the fighter replaces it.
};

// One firepower level: either launchers or a beam.
struct WeaponLevel {
  std::vector<Launcher> launchers;
  std::optional<PlayerLaserSpec> laser;
  double bulletQuantity = 0;  // The hits a second among which the piece's attack is shared.
};

// Levels 1 to 4 and then the powerful mode, at the indices 0 to 4.
inline constexpr int kPowerfulLevel = 5;
using WeaponLevels = std::array<WeaponLevel, kPowerfulLevel>;

namespace dataPlayer {

// By equipment id. Armour fires nothing, so it gives nothing.
std::optional<WeaponLevels> getWeapon(int id);
inline std::optional<WeaponLevels> getBody(int id) { return getWeapon(id); }
inline std::optional<WeaponLevels> getWingman(int id) { return getWeapon(id); }
inline std::optional<WeaponLevels> getWeapons(int id) { return getWeapon(id); }

// Nothing for the id 0 of a piece without a skill.
std::optional<SkillSetting> getSkill(int id);

}  // namespace dataPlayer
}  // namespace zenith
