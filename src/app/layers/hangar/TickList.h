// The depot items that a list offers, and which of them are ticked. The ticks are kept here because a list's
// rows exist only while they are in sight.
#pragma once

#include "app/layers/common/ItemInfo.h"
#include "app/rules/Depot.h"

namespace zenith {

class TickList {
 public:
  // Nothing is ticked at first.
  explicit TickList(std::vector<rules::SpareItem> items = {});

  std::size_t size() const { return items_.size(); }
  const rules::SpareItem& operator[](std::size_t index) const { return items_[index]; }
  ItemInfo infoOf(std::size_t index) const;

  bool isTicked(std::size_t index) const { return ticks_[index]; }
  void setTicked(std::size_t index, bool ticked) { ticks_[index] = ticked; }
  std::vector<rules::SpareItem> ticked() const;

 private:
  std::vector<rules::SpareItem> items_;
  std::vector<bool> ticks_;
};

}  // namespace zenith
