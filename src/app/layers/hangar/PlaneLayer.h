// The hangar: the four equipped pieces, their total power, and the fighter showing what it can fire.
#pragma once

#include "app/layers/common/FiringDemo.h"
#include "app/layers/common/Layer.h"

namespace zenith {

class PlaneLayer : public Layer {
 public:
  explicit PlaneLayer(MyApp& app);

 private:
  void onEnter() override;
  // Builds the interface, in place of any earlier one.
  void onGUI();
  void addDemo(ui::Widget& panel);
  void initData();
  void showDialog(Slot slot);
  void showGuide();

  Handle<ui::Panel> root_;
  DemoCycle cycle_;
  Handle<> arrow_;
};

}  // namespace zenith
