// The list of the owned pieces that fit one slot, from which the player equips another. Its opener adds it to
// the running scene at `kOverlayZ`. Every way out leads to the home page.
#pragma once

#include "app/layers/common/Layer.h"

namespace zenith {

// The named event that follows each equip.
inline constexpr std::string_view kEquipmentEvent = "XXXXEQUIPMENTXXXX";

class EquipmentLayer : public Layer {
 public:
  EquipmentLayer(MyApp& app, Slot slot);

 private:
  void onEnter() override;
  std::unique_ptr<ui::Widget> newRow(EquipRecord& piece);
  void equipment(EquipRecord& piece);
  void back();

  const Slot slot_;
};

}  // namespace zenith
