// One item in a list: its name, stars, tile, kind and figures. The lists add their own controls on the right.
#pragma once

#include "app/layers/common/ItemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

namespace zenith {

class MyApp;

// The words in which the lists differ. An empty one is left out.
struct ItemRowTexts {
  std::string level;
  std::string value;  // Follows "Attack" or "Life".
  std::string_view skillLevelCaption;
  std::string_view describeCaption;
  std::string_view describe;
};

// "Lv12/20", the attack as a rate, and the item's or skill's description under "Details".
ItemRowTexts usualRowTexts(const ItemInfo& item);

class ItemRow : public ui::Image {
 public:
  static constexpr ui::Size kSize{619, 179};
  // The middle of the free room on the right, which is 150 wide and 110 high.
  static constexpr ui::Vec2 kControlCentre{526, 70};
  static constexpr ui::Color kCaptionColor{157, 184, 230};
  static constexpr ui::Color kPriceColor{255, 212, 94};

  // A tap on the tile opens the item's information popup on `screen`, which must outlive the row.
  ItemRow(MyApp& app, engine::Node& screen, const ItemInfo& item, const ItemRowTexts& texts,
          float starSpacing = 30);

  ui::Image& tile() const { return tile_; }
  ui::Image& icon() const { return icon_; }
  // A centred label in the rows' font.
  ui::Label& addLabel(std::string_view text, ui::Vec2 position, ui::Color color = {});
  // The row's button, 152 by 67 points, named "action".
  ui::Button& addButton(std::string_view caption, ui::Vec2 position = kControlCentre);
  ui::CheckBox& addCheckBox(ui::Vec2 position);

 private:
  // Writes from `start` to the right, and returns where the next words may start.
  ui::Vec2 write(std::string_view name, std::string_view text, ui::Vec2 start, ui::Color color = {});
  void addHeading(const ItemInfo& item, std::string_view level, float starSpacing);
  void addSkill(const ItemInfo& piece, std::string_view levelCaption);
  void addDescription(const ItemRowTexts& texts, float top);

  ui::Image& tile_;
  ui::Image& icon_;
};

}  // namespace zenith
