// The treasure hunt's page. It holds one draw: the prize is stored at the press, and when the reveal is over
// a new page takes this one's place.
#pragma once

#include "app/layers/common/Layer.h"
#include "app/layers/store/TreasureGate.h"

namespace zenith {

class LotteryLayer : public Layer {
 public:
  explicit LotteryLayer(MyApp& app);

 private:
  void onEnter() override;
  void finishTutorialStep();
  void toLottery();

  ui::Widget& panel_;
  ui::Widget& drawButton_;
  TreasureGate gate_;
  Handle<> highlight_;
};

}  // namespace zenith
