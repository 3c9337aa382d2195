// The tile of an item, its icon on its quality frame, and the stars of its grade.
#pragma once

#include <span>

#include "app/layers/common/ItemInfo.h"
#include "engine/ui/Image.h"

namespace zenith {

enum class IconSize { Own, FillsFrame };

// Makes the widget the item's tile, in place of any that it was, and returns the icon.
ui::Image& showItemTile(ui::Image& tile, const ItemInfo& item, IconSize iconSize = IconSize::Own);
// The tile of something that a level drops, with its stars along the lower edge. Once for each widget.
void showDropTile(ui::Image& tile, const ItemInfo& item);

// Shows the first `quality` of the named star widgets and hides the others.
void showStars(ui::Widget& parent, std::span<const std::string_view> starNames, int quality);
// Adds a row of `quality` stars, `spacing` apart, the first one centred on `first`.
void addStars(engine::Node& parent, int quality, ui::Vec2 first, float spacing);
// The same row, with its middle at `centre`.
void addCentredStars(engine::Node& parent, int quality, ui::Vec2 centre, float spacing);

}  // namespace zenith
