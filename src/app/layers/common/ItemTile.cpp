/*
 * Puts an item's icon on its quality frame and draws the stars of its grade, either as new
 * pictures in a row or by showing star widgets that a layout already has.
 */
#include "app/layers/common/ItemTile.h"

namespace zenith {

ui::Image& showItemTile(ui::Image& tile, const ItemInfo& item, IconSize iconSize) {
  constexpr int kIconTag = 1;
  constexpr float kFrameMargin = 10;
  tile.setPicture(item.imgBase);
  // The tag finds the icon of an earlier call, so a tile can be filled again without piling up
  // icons.
  tile.removeChildByTag(kIconTag);
  auto& icon = tile.add(std::make_unique<ui::Image>(tile.stage(), item.imgShow), 0, kIconTag);
  icon.setPosition(tile.size().centre());
  if (iconSize == IconSize::FillsFrame) {
    icon.setSize({tile.size().width - kFrameMargin, tile.size().height - kFrameMargin});
  }
  return icon;
}

// The stars carry no tag, so a second call would add another row over the first.
void showDropTile(ui::Image& tile, const ItemInfo& item) {
  constexpr float kStarSpacing = 21;
  showItemTile(tile, item);
  addCentredStars(tile, item.quality, {tile.size().width / 2, 2}, kStarSpacing);
}

void showStars(ui::Widget& parent, std::span<const std::string_view> starNames, int quality) {
  int number = 0;
  for (const std::string_view name : starNames) parent.get(name).setVisible(++number <= quality);
}

void addStars(engine::Node& parent, int quality, ui::Vec2 first, float spacing) {
  for (int i = 0; i < quality; ++i) {
    parent.emplace<ui::Image>("xiaoxingxing.png")
        .setPosition(first + ui::Vec2{spacing * static_cast<float>(i), 0});
  }
}

void addCentredStars(engine::Node& parent, int quality, ui::Vec2 centre, float spacing) {
  // Four stars 21 apart span 63, so the first stands 31.5 left of the centre.
  addStars(parent, quality, centre - ui::Vec2{spacing * static_cast<float>(quality - 1) / 2, 0}, spacing);
}

}  // namespace zenith
