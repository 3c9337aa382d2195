// The picker: it lists the owned pieces that fit one slot and hands the tapped one to its opener.
#pragma once

#include "app/layers/common/Layer.h"

namespace zenith {

class SelectEquimnetLayer : public Layer {
 public:
  static constexpr int kZ = 10000;
  // Receives the profile's own record, once at most.
  using Handler = std::function<void(EquipRecord&)>;

  SelectEquimnetLayer(MyApp& app, Slot index, Handler handler);

 private:
  std::unique_ptr<ui::Widget> newRow(EquipRecord& piece);
  void close();

  ui::Panel& root_;
  Handler handler_;
};

}  // namespace zenith
