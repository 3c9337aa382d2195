/*
 * Gathers the texts and pictures that screens show of an item from the catalogue's rows. An
 * equipment id is passed on to the overload for a piece at a level, and other items are filled in
 * directly. Both look their row up with value(), so an id without a row fails there and yields no
 * half-filled result.
 */
#include "app/layers/common/ItemInfo.h"

#include <fmt/core.h>

#include "app/tables/dataPlayer.h"
#include "app/tables/dataProp.h"
#include "configofgame.h"

namespace zenith {
namespace {

const IconList& iconsOf(EquipKind kind) {
  switch (kind) {
    case EquipKind::Body: return EQUIMENT_PLANE_IMG;
    case EquipKind::Weapon: return EQUIMENT_WEAPON_IMG;
    case EquipKind::Wingman: return EQUIMENT_WINGMAN_IMG;
    case EquipKind::Armor: break;
  }
  return EQUIMENT_ARMOR_IMG;
}

struct KindAndIcon {
  std::string_view caption;
  std::string_view icon;
};

// The tests run from the id ranges to the single bomb id, and whatever is left is shown as a
// shield.
KindAndIcon kindAndIconOf(const ItemSetting& item) {
  if (isMaterial(item.id)) return {GAME_TEXT.CAILIAO, PROPS_RESOUCE_IMG[item.type]};
  if (isResource(item.id)) return {GAME_TEXT.ZIYUAN, PROPS_MATERIAL_IMG[item.type]};
  if (item.id == kBombItem) return {GAME_TEXT.ZADN, "anniu.png"};
  return {GAME_TEXT.HUDN, "hudunanniu_1.png"};
}

}  // namespace

std::string_view ItemInfo::valueCaption() const { return isAttack ? GAME_TEXT.GONGJI : GAME_TEXT.SM; }

std::string ItemInfo::skillTitle() const {
  return hasSkill() ? fmt::format("{} {}", skillName, skillLevel) : std::string(GAME_TEXT.WU);
}

ItemInfo itemInfoOf(ItemId id) {
  if (isEquipment(id)) {
    // A new piece starts at the lowest level of its band, so that level also sets the attack
    // shown.
    return itemInfoOf(equipmentIdOf(id), dataProp::getPlayerEquip(equipmentIdOf(id)).value().minLevel);
  }
  const ItemSetting item = dataProp::getProp(id).value();
  const auto [caption, icon] = kindAndIconOf(item);
  // The level stays empty here, and that is how isEquipment() tells an item from a piece.
  return {.name = item.name,
          .quality = item.quality,
          .type = caption,
          .describe = item.describe,
          .imgBase = N_EQUIMENT_QUARITY_IMG[item.quality],
          .imgShow = icon};
}

ItemInfo itemInfoOf(int equipmentId, int level) {
  const EquipSetting piece = dataProp::getPlayerEquip(equipmentId).value();
  const auto skill = dataPlayer::getSkill(piece.skillId);
  const bool isAttack = piece.kind != EquipKind::Armor;
  // Without a skill row the description, skill name and skill level are empty. The value is a rate
  // with "/s" for everything but armour, whose life is a plain number.
  return {.name = piece.name,
          .quality = piece.quality,
          .type = captionOf(piece.kind),
          .describe = skill ? skill->description : "",
          .imgBase = N_EQUIMENT_QUARITY_IMG[piece.quality],
          .imgShow = iconsOf(piece.kind)[piece.icontype],
          .level = levelText(level, piece.maxLevel),
          .isAttack = isAttack,
          .attack = wholeText(equipAttack(piece, level)) + (isAttack ? "/s" : ""),
          .skillId = piece.skillId,
          .skillName = skill ? skill->skillName : "",
          .skillLevel = skill ? fmt::format("Lv{}", skill->skillLevel) : ""};
}

std::string_view captionOf(EquipKind kind) {
  switch (kind) {
    case EquipKind::Body: return GAME_TEXT.JITI;
    case EquipKind::Weapon: return GAME_TEXT.FASHEQI;
    case EquipKind::Wingman: return GAME_TEXT.FUJI;
    case EquipKind::Armor: break;
  }
  return GAME_TEXT.HUJIA;
}

std::string levelText(int level, int maxLevel) { return fmt::format("Lv{}/{}", level, maxLevel); }

// The cast cuts towards zero and doesn't round, so 12.9 becomes "12".
std::string wholeText(double value) { return std::to_string(static_cast<std::int64_t>(value)); }

}  // namespace zenith
