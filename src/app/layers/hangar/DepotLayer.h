// The depot: everything owned outside the four slots, under three tabs. It sells the ticked pieces and
// resources for diamonds, and buys more room.
#pragma once

#include "app/layers/common/Layer.h"
#include "app/layers/hangar/TickList.h"

namespace zenith {

class DepotLayer : public Layer {
 public:
  explicit DepotLayer(MyApp& app);

 private:
  void selectTab(std::string_view chosenButton);
  void showStock();
  void showCapacity();
  void showForSale(std::string_view listName, TickList& items);
  void showMaterials();
  std::unique_ptr<ui::Widget> newSaleRow(TickList& items, std::size_t index);
  std::unique_ptr<ui::Widget> newMaterialRow(const rules::MaterialStack& stack);

  void sale();
  void offerExpansion();
  void increaseDepotMaxCapacityCall();

  ui::Panel& root_;
  TickList pieces_;
  TickList resources_;
};

}  // namespace zenith
