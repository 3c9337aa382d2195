// The base of the two pages that grow a piece of equipment, consolidate and advance. It keeps the target,
// lets the player pick another, plays the flash of a success and leads back home.
#pragma once

#include "app/layers/common/Layer.h"
#include "app/layers/shell/PubDialog.h"
#include "engine/ui/Button.h"

namespace zenith {

class WorkshopLayer : public Layer {
 protected:
  WorkshopLayer(MyApp& app, std::string_view layout, Slot slot);

  // Fades a warning out and in again, for ever.
  static engine::Action warningPulse();

  // At first the equipped piece. It is the profile's own record.
  EquipRecord& target() const { return *equimentData_; }
  void setButtonsEnabled(bool enabled);
  // A shortfall of coins offers the exchange.
  void showShortfall(Currency currency, std::int64_t price);
  // The sound and the flash of a success, and the top bar's new amounts.
  void celebrate(std::string_view sound, std::string_view analyticsEvent);

  ui::Panel& root;
  ui::Image& targetTile;
  ui::Button& oneKeyButton;
  ui::Button& normalButton;

 private:
  // Called when the player has picked the target anew.
  virtual void showTarget() = 0;
  virtual void showGuide() = 0;

  void onEnter() final;
  void onExit() final;
  void openPicker();
  void selectEquimentHandler(EquipRecord& piece);

  const Slot slot_;
  EquipRecord* equimentData_;
};

}  // namespace zenith
