/*
 * Lays out one list row from an item's information and the few texts in which lists differ. The
 * constructor places the tile, then the heading, the kind, the value and skill of equipment, and
 * the description. Most words go through write(), which returns where the next may start, so a
 * line can be chained. Lists then add their own button, check box or labels.
 */
#include "app/layers/common/ItemRow.h"

#include "app/MyApp.h"
#include "app/layers/common/ItemTile.h"
#include "app/layers/shell/PubDialog.h"

namespace zenith {
namespace {

constexpr float kHeadingY = 151;
constexpr float kTextLeft = 124;
constexpr float kValueLeft = 190;  // Clear of the longest caption.
constexpr float kTextRight = 466;
constexpr float kKindY = 106;
constexpr float kSkillY = 80;
constexpr float kWordGap = 8;
constexpr float kSmallPrint = 18;

}  // namespace

ItemRowTexts usualRowTexts(const ItemInfo& item) {
  return {.level = item.level,
          .value = item.attack,
          .describeCaption = GAME_TEXT.MIAOSHU,
          .describe = item.describe};
}

// The icon is made inside the tile, so tile_ has to stay declared before icon_ in the class.
ItemRow::ItemRow(MyApp& app, Node& screen, const ItemInfo& item, const ItemRowTexts& texts, float starSpacing)
    : Image(app.stage, "wupinxinxitongyong.png"),
      tile_(emplace<ui::Image>()),
      icon_(showItemTile(tile_, item)) {
  setSize(kSize);
  tile_.setName("tile");
  tile_.setScale(0.8f);
  tile_.setPosition({66, kControlCentre.y});
  // The item is copied into the tap handler, since the caller's may be gone by then, but the
  // screen is held by reference.
  tile_.onTap([&app, &screen, item] {
    app.audioUtil.playEffect(GAME_SOUND.TOUCH_EFFECT);
    screen.add(PubDialog::newItemInfoDialog(app, item), kOverlayZ);
  });

  addHeading(item, texts.level, starSpacing);
  write({}, GAME_TEXT.LX, {kTextLeft, kKindY}, kCaptionColor);
  write("kind", item.type, {kValueLeft, kKindY});
  if (item.isEquipment()) {
    write("value", std::string(item.valueCaption()) + texts.value, {300, kKindY}, kPriceColor);
    addSkill(item, texts.skillLevelCaption);
  }
  // The description hangs below the last line above it: from 64 under the skill line at 80, or
  // from 88 under the kind line at 106.
  addDescription(texts, item.isEquipment() ? 64 : 88);
}

ui::Label& ItemRow::addLabel(std::string_view text, Vec2 position, Color color) {
  auto& label = emplace<ui::Label>(text, GAME_FNT.SHISHANG_FNT);
  label.setPosition(position);
  label.setColor(color);
  return label;
}

ui::Button& ItemRow::addButton(std::string_view caption, Vec2 position) {
  auto& button = emplace<ui::Button>("zhonganniulan.png");
  button.setName("action");
  button.setStatePicture(ui::Button::State::Pressed, "zhonganniucheng.png");
  button.setScale(0.8f);
  button.setPosition(position);
  button.title().setFont("res/cui/newui/font2");
  button.title().setText(caption);
  return button;
}

ui::CheckBox& ItemRow::addCheckBox(Vec2 position) {
  auto& box = emplace<ui::CheckBox>("res/single/xuanzhondi.png", "res/single/xuanzhon.png");
  box.setName("CheckBox");
  box.setPosition(position);
  return box;
}

Vec2 ItemRow::write(std::string_view name, std::string_view text, Vec2 start, Color color) {
  // An empty text takes no room and no gap, so the next words start where it would have been.
  if (text.empty()) return start;
  ui::Label& label = addLabel(text, start, color);
  label.setName(name);
  label.setAnchor({0, 0.5f});
  return start + Vec2{label.size().width + kWordGap, 0};
}

void ItemRow::addHeading(const ItemInfo& item, std::string_view level, float starSpacing) {
  ui::Label& name = addLabel(item.name, {24, kHeadingY});
  name.setName("name");
  name.setAnchor({0, 0.5f});
  name.setFontSize(26);
  // The name's right edge depends on its font size, so that must be set before its bounds are read
  // here.
  write("level", level, {name.bounds().right() + 2 * kWordGap, kHeadingY - 2}, kCaptionColor);
  // The stars run leftwards from the right end: three of them, 30 apart, stand at 583, 553 and
  // 523.
  addStars(*this, item.quality, {kSize.width - 36, kHeadingY}, -starSpacing);
}

void ItemRow::addSkill(const ItemInfo& piece, std::string_view levelCaption) {
  write({}, GAME_TEXT.ZHANJI, {kTextLeft, kSkillY}, kCaptionColor);
  Vec2 next{kValueLeft, kSkillY};
  if (!piece.hasSkill()) {
    write("skill", GAME_TEXT.WU, next, Display::COLOR_RED);
    return;
  }
  next = write("skill", piece.skillName, next);
  next = write({}, levelCaption, next, kCaptionColor);
  write("skill_level", piece.skillLevel, next);
}

void ItemRow::addDescription(const ItemRowTexts& texts, float top) {
  if (texts.describe.empty()) return;
  // Anchored at its upper left corner, so a text of several lines grows downwards from `top`.
  const auto hang = [&](std::string_view text, float x, Color color) -> ui::Label& {
    ui::Label& label = addLabel(text, {x, top}, color);
    label.setFontSize(kSmallPrint);
    label.setAnchor({0, 1});
    return label;
  };
  if (!texts.describeCaption.empty()) hang(texts.describeCaption, kTextLeft, kCaptionColor);
  ui::Label& description = hang(texts.describe, kValueLeft, {228, 238, 255});
  description.setName("describe");
  description.setAlign(ui::Align::Left);
  description.setWrapWidth(kTextRight - kValueLeft);
  // The box is 276 wide and ends 12 above the row's lower edge: 52 high for equipment, 76 for
  // other items.
  description.setFitSize({kTextRight - kValueLeft, top - 12});
}

}  // namespace zenith
