// What the screens show of one item or piece of equipment, in tiles, rows and information popups.
#pragma once

#include <string>

#include "app/tables/UserData.h"

namespace zenith {

struct ItemInfo {
  std::string_view name;
  int quality = 1;
  std::string_view type;      // The caption of its kind.
  std::string_view describe;  // Of the item, or of a piece's skill.
  std::string_view imgBase;   // The quality frame.
  std::string_view imgShow;   // The icon.

  // Equipment only.
  std::string level;
  bool isAttack = true;  // False for armour, whose value is life.
  std::string attack;
  int skillId = 0;
  std::string_view skillName;
  std::string skillLevel;  // "Lv3".

  bool isEquipment() const { return !level.empty(); }
  // "Attack" or "Life".
  std::string_view valueCaption() const;
  bool hasSkill() const { return skillId != 0; }
  // "Courage Lv3", or "None".
  std::string skillTitle() const;
};

// Of the thing as it comes new from a drop or the shop: a piece shows its band's lowest and highest level.
// The id must have a row in the catalogue.
ItemInfo itemInfoOf(ItemId id);
// Of a piece of equipment at a level.
ItemInfo itemInfoOf(int equipmentId, int level);
inline ItemInfo itemInfoOf(const EquipRecord& piece) { return itemInfoOf(piece.id, piece.level); }

std::string_view captionOf(EquipKind kind);
// "Lv12/20".
std::string levelText(int level, int maxLevel);
// A number without its fraction.
std::string wholeText(double value);

}  // namespace zenith
