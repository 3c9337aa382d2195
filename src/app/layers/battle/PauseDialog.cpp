/*
 * Gives the player a button to resume and one to abandon the battle. Resuming keeps the dialog in
 * place but hidden, while a digit on its parent fades through 3, 2 and 1. The digit's actions then
 * send the continue and remove the dialog.
 */
#include "app/layers/battle/PauseDialog.h"

#include "app/layers/common/Layer.h"
#include "app/sprites/BattleEvents.h"

namespace zenith {
namespace {

constexpr int kDigitZ = 10;
constexpr float kSecondsPerDigit = 0.8f;

class PauseDialog : public Layer {
 public:
  explicit PauseDialog(MyApp& app);

 private:
  void countDown();
};

PauseDialog::PauseDialog(MyApp& app) : Layer(app) {
  ui::Panel& root = addLayout(GAME_UI.N_PAUSE_UI);
  onClick(root.get("Panel_1/Button_1"), [this] { countDown(); });
  onClick(root.get("Panel_1/Button_2"), [&app] { app.enterIndexScene(BattleAbandoned{}); });
}

void PauseDialog::countDown() {
  setVisible(false);
  display.addSpriteFramesWithFile(GAME_IMAGE.NUM_ANIM_FILE);
  app.audioUtil.playEffect(GAME_SOUND.TTO_EFFECT);

  Sprite& digit = parent()->add(display.newSprite("#num3.png", display.centre), kDigitZ);
  digit.setScale(2);
  digit.leaveWith(*this);
  const auto show = [&digit](std::string_view frame) {
    return act::call([&digit, frame] {
      digit.setPicture(frame);
      // The fade before has taken the digit to nothing, so each new picture needs its full opacity
      // back.
      digit.setOpacity(255);
    });
  };
  const engine::Action fade = act::fadeOut(kSecondsPerDigit);
  digit.runAction(act::sequence({fade, show("num2.png"), fade, show("num1.png"), fade, act::call([this] {
                                   // This comes after three fades of 0.8 seconds, 2.4 in all. The
                                   // command goes first, since the dialog may be gone after its
                                   // removal.
                                   command::send(stage(), command::kContinue);
                                   removeFromParent();
                                 })}));
}

}  // namespace

std::unique_ptr<Node> newPauseDialog(MyApp& app) { return std::make_unique<PauseDialog>(app); }

}  // namespace zenith
