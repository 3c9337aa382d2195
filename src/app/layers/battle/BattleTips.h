// The four lessons of the battle, each given once: steering, the shield, the bomb and the powerful mode. A
// tip holds the fight while its box or arrow is up. One that falls due while the fight stands still waits its
// turn.
//
// Their timers are this node's actions, so pausing the node stops them.
#pragma once

#include "app/layers/battle/Battlefield.h"
#include "app/layers/battle/Supply.h"
#include "app/layers/common/Layer.h"
#include "app/layers/guide/Tutorial.h"

namespace zenith {

class BattleTips : public Layer {
 public:
  // Arms the steering tip.
  BattleTips(MyApp& app, Battlefield& field);

  void bossArrived();
  void wentPowerful();
  void supplyUsed(Supply supply);
  // Takes down what is up and forgets what is armed.
  void cancel();

 private:
  void showtTextGuide();
  void showGuideTip();
  void showGuideOfBomb();
  void showPowerfulTip();
  void explain(Supply supply);
  void askToPress(Supply supply);

  // A tip waits for its button.
  bool showtipguide() const { return static_cast<bool>(arrow_); }
  bool isFightRunning() const;
  // Shows the tip after the delay, or as soon after it as the fight runs.
  void arm(Node& timer, float seconds, void (BattleTips::*show)());
  void say(const tutorial::Text& text, std::function<void()> onClose);
  void release();

  Battlefield& field_;
  Handle<> box_;
  Handle<> arrow_;
};

}  // namespace zenith
