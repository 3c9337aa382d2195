// The bar at the top of the home scene: stamina, diamonds and coins, and the buttons for a refill, the coin
// exchange, the tasks, the shop and the sound. Building one runs the daily reset and credits stamina.
#pragma once

#include "app/layers/common/Layer.h"
#include "engine/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"

namespace zenith {

// The named event on which the bar rewrites its diamonds.
inline constexpr std::string_view kRefreshDiamondEvent = "RefreshDiamond";

class TopLayer : public Layer {
 public:
  explicit TopLayer(MyApp& app);

  // Rewrites the three amounts of the running scene's bar, if it has one.
  static void fresh(MyApp& app);

 private:
  struct Widgets {
    explicit Widgets(ui::Widget& root);
    ui::Button& addStamina;
    ui::Button& addCoins;
    ui::Button& sound;
    ui::Button& tasks;
    ui::Button& shop;
    ui::Image& soundIcon;
    ui::Label& stamina;
    ui::ProgressBar& staminaBar;
    ui::Label& diamonds;
    ui::Widget& diamondIcon;
    ui::Label& coins;
    ui::Widget& badge;
    ui::Label& badgeCount;
  };

  void onExit() override;
  void bindButtons();
  void showAmounts();
  void showSoundSwitch();
  void offerStamina();
  void toggleSound();
  void update();
  void recountBadge();
  void moveTaskTrail();
  void addSparkle();

  Widgets widgets_;
  engine::ParticleEmitter& taskTrail_;
  const engine::DateTime builtAt_;
  int frame_ = 0;  // Within one round of the trail.
};

}  // namespace zenith
