// The kinds of equipment, the fighter's four slots, and what the catalogue says of one piece.
#pragma once

#include <array>
#include <string_view>

namespace zenith {

enum class EquipKind { Body = 1, Weapon, Wingman, Armor };

// The `selectIndex` that screens pass to each other. Its order is not that of `EquipKind`.
enum class Slot { Body = 1, Armor, Wingman, Weapon };

inline constexpr std::array kSlots{Slot::Body, Slot::Armor, Slot::Wingman, Slot::Weapon};

constexpr EquipKind kindOf(Slot slot) {
  switch (slot) {
    case Slot::Body: return EquipKind::Body;
    case Slot::Armor: return EquipKind::Armor;
    case Slot::Wingman: return EquipKind::Wingman;
    case Slot::Weapon: break;
  }
  return EquipKind::Weapon;
}

inline constexpr int kTopQuality = 5;
inline constexpr int kLevelsPerQuality = 20;
inline constexpr int kTopEquipLevel = kTopQuality * kLevelsPerQuality;

struct EquipSetting {
  int id = 0;
  std::string_view name;
  std::string_view describe;
  EquipKind kind = EquipKind::Body;
  int type = 1;      // The series, which picks the art of a body or a wingman.
  int icontype = 1;  // Index into the icon list of its kind.
  int quality = 1;
  int minLevel = 1;
  int maxLevel = 1;
  double initAttack = 0;             // At `minLevel`.
  double growthAttack = 0;           // Gained with each level.
  int experience = 0;                // What it gives when another piece consumes it.
  int sell = 0;                      // Diamonds that the depot pays for it.
  int pay = 0;                       // Its price in the showcase, in diamonds.
  int onekeyUpdradeDiamond = 0;      // Price of an advance without materials.
  int onekeyConsolidateDiamond = 0;  // Price of going to `maxLevel` at once.
  int skillId = 0;                   // 0 for none.
  int shootFrequence = 10;           // Nominal; the piece's launchers set its real rate.
};

// Damage a second or, for armour, the fighter's life.
constexpr double equipAttack(const EquipSetting& setting, int level) {
  return setting.initAttack + (level - setting.minLevel) * setting.growthAttack;
}

// From the `equipAttack` of the four equipped pieces.
constexpr double combatPower(double body, double weapon, double wingman, double armor) {
  return (body + weapon + wingman) * 5 + armor * 0.25;
}

}  // namespace zenith
