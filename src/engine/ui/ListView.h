// A scroll view of equally high rows. Only the rows in sight exist: one is built when it scrolls in and
// dropped when it scrolls out, so a row shows its screen's state and keeps none of its own.
#pragma once

#include <map>

#include "engine/ui/ScrollView.h"

namespace ui {

class ListView : public ScrollView {
 public:
  using RowBuilder = std::function<std::unique_ptr<Widget>(std::size_t index)>;

  using ScrollView::ScrollView;

  // The gap between two rows, and the room above the first and below the last. Set them before the rows.
  void setSpacing(float spacing) { spacing_ = spacing; }
  void setPadding(float padding) { padding_ = padding; }
  // Replaces the rows and keeps the scroll position as far as it can. Each row is centred in its place.
  void setRows(std::size_t count, float rowHeight, RowBuilder build);
  // Builds the rows in sight anew.
  void refresh();
  std::size_t rowCount() const { return count_; }
  // Null when the row is out of sight.
  Widget* row(std::size_t index) const;
  // Brings the row to the top, or as near as the list's end allows.
  void scrollToRow(std::size_t index) { scrollTo(pitch() * static_cast<float>(index)); }

 private:
  float pitch() const { return rowHeight_ + spacing_; }
  void dropRows();
  void scrolled() override;

  RowBuilder build_;
  std::size_t count_ = 0;
  float rowHeight_ = 1;
  float spacing_ = 0;
  float padding_ = 0;
  std::map<std::size_t, engine::Handle<Widget>> rows_;
};

}  // namespace ui
