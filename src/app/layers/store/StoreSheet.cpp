/*
 * Binds the parts that the sheets share by fixed names, so each sheet's layout needs a `Panel_1`
 * that holds `Button_1` and `ListView_8`.
 */
#include "app/layers/store/StoreSheet.h"

#include "engine/ui/Layout.h"

namespace zenith {

StoreSheet::StoreSheet(MyApp& app, std::string_view layout)
    : Layer(app), panel(addLayout(layout).get("Panel_1")), list(panel.get<ui::ListView>("ListView_8")) {
  onClick(panel.get("Button_1"), [this] { removeFromParent(); });
  onBackKey([&app] { app.enterIndexScene(); });
}

void StoreSheet::setRowsFromLayout(std::string_view layout, std::size_t count,
                                   std::function<void(ui::Widget&, std::size_t)> fill) {
  // This copy is loaded only to measure the height and is then dropped.
  const float rowHeight = ui::loadLayout(stage(), layout)->size().height;
  list.setRows(count, rowHeight,
               [this, path = std::string(layout), fill = std::move(fill)](std::size_t index) {
                 auto row = ui::loadLayout(stage(), path);
                 fill(*row, index);
                 return row;
               });
}

}  // namespace zenith
