// The page on which a piece advances by one star: the piece before and after, the four inputs and both
// prices.
#pragma once

#include "app/layers/hangar/WorkshopLayer.h"
#include "app/rules/Advance.h"

namespace zenith {

class UpgradeLayer : public WorkshopLayer {
 public:
  UpgradeLayer(MyApp& app, Slot slot);

 private:
  void showTarget() final;
  void showTerms(const rules::AdvancePlan& plan);
  void showInputs(const rules::AdvancePlan& plan);
  ui::Image& showInput(std::string_view cellName, const ItemInfo& item, bool isHeld);
  void upgrade(rules::Payment payment);

  void showGuide() final;
  void finishGuide();

  Handle<> arrow_;
};

}  // namespace zenith
