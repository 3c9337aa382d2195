// The battle's heads-up display: life, crystals, the boss's life, the powerful mode's time, and the pause,
// bomb and shield buttons. It hears reports and sends commands (BattleEvents.h), and makes the battle's
// offers.
#pragma once

#include "app/layers/battle/Supply.h"
#include "app/layers/common/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"

namespace zenith {

inline constexpr int kHudTag = 123356;
// On the battle scene. Dialogs lie above the tips, so that a tip's arrow can never bar the way to them.
inline constexpr int kBattleDialogZ = 999999;

class MainLayerUI : public Layer {
 public:
  MainLayerUI(MyApp& app, int level);

  // A supply's button is hidden until its tip has been seen. This shows it, and returns it.
  const Node& reveal(Supply supply);
  // Each reveals its button and puts the tutorial's arrow on it, for the caller to remove.
  Handle<> showProtectGuide() { return showGuide(Supply::Shield); }
  Handle<> showBombGuide() { return showGuide(Supply::Bomb); }

 private:
  struct Widgets {
    explicit Widgets(ui::Widget& root);
    ui::ProgressBar& lowLife;
    ui::ProgressBar& middlingLife;
    ui::ProgressBar& highLife;
    ui::Label& crystals;
    ui::Button& bomb;
    ui::Button& shield;
    ui::Button& pause;
    ui::Widget& bossPanel;
    ui::Widget& bossBars;
    ui::ProgressBar& firstFormLife;
    ui::ProgressBar& secondFormLife;
    ui::Label& bossPercent;
    ui::Label& bossCaption;
    ui::Widget& powerfulIcon;
    ui::Widget& powerfulFrame;
    ui::ProgressBar& powerfulTime;
  };

  Handle<> showGuide(Supply supply);
  void hear(const engine::Event& event);
  void moveLifeBar();
  void showLife();
  void showBossLife(ui::ProgressBar& formBar, int percent);
  void showPowerfulTime(float percent);
  void showStock();
  ui::Button& buttonOf(Supply supply) const;

  // From the pause button's press to the end of the countdown, the button is deaf.
  bool flagTouch() const { return static_cast<bool>(pauseDialog_); }
  void showPauseDialog();
  void use(Supply supply);
  void offerMore(Supply supply);
  void offerRevive();
  Node& open(std::unique_ptr<Node> dialog);

  Widgets widgets_;
  Handle<> pauseDialog_;  // It stays, hidden, until its countdown is over.
  int shownLife_ = 100;   // In percent, as is the next.
  int targetLife_ = 100;
};

std::unique_ptr<MainLayerUI> newMainLayerUI(MyApp& app, int level);

}  // namespace zenith
