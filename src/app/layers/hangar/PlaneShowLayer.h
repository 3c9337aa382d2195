// The showcase: four fighters, one on each page, firing beside their figures. Three of them are for sale. A
// blank page at each end leads back home.
#pragma once

#include "app/layers/common/FiringDemo.h"
#include "app/layers/common/Layer.h"
#include "engine/ui/PageView.h"

namespace zenith {

class PlaneShowLayer : public Layer {
 public:
  PlaneShowLayer(MyApp& app, MyApp::ShowcaseStart start);

 private:
  void onEnter() override;
  void onExit() override;
  void initUI();
  void addFighterPage(int fighter);
  void addCloseButton();
  void initData();

  void pageChanged();
  void showFigures(const EquipSetting& piece);
  void showPrice(const EquipSetting& piece);
  void switchPage(int by);
  void buy();

  const int firstPage_;
  ui::Panel& root_;
  ui::PageView& pages_;
  std::vector<FiringDemo*> demos_;  // Of the pages 1 to 4.
  DemoCycle cycle_;
  int shownPage_ = 0;
};

}  // namespace zenith
