/*
 * Keeps widgets for just the rows that overlap the view. Each scroll turns the offset into a range
 * of indices, removes the rows outside it and builds those missing from the map.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace ui {

void ListView::setRows(std::size_t count, float rowHeight, RowBuilder build) {
  dropRows();
  count_ = count;
  rowHeight_ = rowHeight;
  build_ = std::move(build);
  // The last row has no gap below it. Setting the height scrolls to the held offset, which builds
  // the new rows.
  setContentHeight(pitch() * static_cast<float>(count) - spacing_ + 2 * padding_);
}

void ListView::refresh() {
  dropRows();
  scrolled();
}

Widget* ListView::row(std::size_t index) const {
  const auto built = rows_.find(index);
  return built == rows_.end() ? nullptr : built->second.get();
}

void ListView::dropRows() {
  for (const auto& [index, built] : std::exchange(rows_, {})) built.remove();
}

void ListView::scrolled() {
  const auto rowAt = [this](float depth) {
    return static_cast<std::size_t>(std::max(0.f, depth - padding_) / pitch());
  };
  const std::size_t first = rowAt(offset());
  // With a pitch of 100, a padding of 20 and a height of 300, offset 250 gives rows 2 to 5, so end
  // is 6.
  const std::size_t end = std::min(count_, rowAt(offset() + size().height) + 1);

  std::erase_if(rows_, [&](const auto& entry) {
    const bool outOfSight = entry.first < first || entry.first >= end;
    if (outOfSight) entry.second.remove();
    return outOfSight;
  });
  for (std::size_t index = first; index < end; ++index) {
    if (rows_.contains(index)) continue;
    // The z keeps the rows in their order, whichever way they scrolled in.
    Widget& built = content().add(build_(index), static_cast<int>(index));
    built.setAnchor({0.5f, 0.5f});
    built.setPosition({size().width / 2, -(padding_ + pitch() * static_cast<float>(index) + rowHeight_ / 2)});
    rows_[index] = built;
  }
}

}  // namespace ui
