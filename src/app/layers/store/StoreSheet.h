// The base of the task list, the shop and the coin exchange: a sheet with one list, over the home scene.
// Its close button removes it; the back key enters the home scene anew.
#pragma once

#include "app/layers/common/Layer.h"
#include "engine/ui/ListView.h"

namespace zenith {

class StoreSheet : public Layer {
 protected:
  StoreSheet(MyApp& app, std::string_view layout);

  // Fills the list with `count` copies of a layout, which `fill` makes into the row of each index.
  void setRowsFromLayout(std::string_view layout, std::size_t count,
                         std::function<void(ui::Widget& row, std::size_t index)> fill);

  ui::Widget& panel;
  ui::ListView& list;
};

}  // namespace zenith
