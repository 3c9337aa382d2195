/*
 * Makes one draw through the rules, plays the gate's reveal and then has the app open the lottery
 * scene again. During the matching tutorial step, entering the page also highlights the draw
 * button, and the press that follows advances the tutorial before it draws.
 */
#include "app/layers/store/LotteryLayer.h"

#include "app/layers/guide/Tutorial.h"
#include "app/layers/shell/PubDialog.h"
#include "app/layers/shell/TopLayer.h"

namespace zenith {
namespace {

using tutorial::Step;

constexpr int kHighlightTag = 123456;
constexpr float kTutorialTextDelay = 6;

}  // namespace

LotteryLayer::LotteryLayer(MyApp& app)
    : Layer(app),
      panel_(addLayout(GAME_UI.N_LOTTERY_UI).get("Panel_4")),
      drawButton_(panel_.get("Button_1")),
      gate_(display, panel_, drawButton_.position()) {
  add(display.newSprite(GAME_IMAGE.INDEX_BG_IMAGE), -1).setAnchor({0, 0});
  panel_.get<ui::Label>("Panel_13/Label_16").setText(std::to_string(rules::kDrawPrice));
  panel_.get<ui::Label>("promise").setText(GAME_MSG_TEXT.TEXT_13);
  panel_.get("free_note").setVisible(rules::isDrawFree(app.store));

  onClick(panel_.get("Button_11"), [&app] { app.enterIndexLayer(); });
  onClick(drawButton_, [this] {
    // A held highlight is the sign that this press belongs to the tutorial.
    if (highlight_) finishTutorialStep();
    toLottery();
  });
}

void LotteryLayer::onEnter() {
  if (tutorial::currentStep(app, Step::Done) != Step::TreasureHunt) return;
  highlight_ = tutorial::pointAt(app, *this, drawButton_, kHighlightTag);
}

// The highlight stays through the reveal, so that nothing else can be pressed.
void LotteryLayer::finishTutorialStep() {
  tutorial::advanceTo(app, Step::Equip);
  // The exchange empties the member at once and hands the highlight to the delayed callback, which
  // alone removes it.
  after(kTutorialTextDelay, [this, highlight = std::exchange(highlight_, {})] {
    highlight.remove();
    // The text belongs to the scene, since this page may be replaced before it has been read.
    tutorial::say(app, app.scene(), {.text = GAME_GUIDE_TEXT.TEXT_8, .height = 190},
                  [&app = app] { app.enterIndexLayer(); });
  });
}

void LotteryLayer::toLottery() {
  const auto prize = rules::drawTreasure(app.dataUser, app.store, stage().random());
  // Without a prize the page stays as it was, so the button can be pressed again.
  if (!prize) {
    add(PubDialog::newMassageDialog(app, {.str = GAME_TEXT.LJTS}));
    return;
  }
  TopLayer::fresh(app);
  app.umengEvent(UMENG_EVENT_ID.EVENT_LOTTERY);
  app.audioUtil.playEffect(GAME_SOUND.OPEN_TRANSFORM_EFFECT);
  // Hiding the button prevents a second draw while the reveal is playing.
  drawButton_.setVisible(false);
  panel_.get("free_note").setVisible(false);
  gate_.reveal(*prize);
  after(TreasureGate::kRevealSeconds, [this] { app.enterLotteryScene(); });
}

}  // namespace zenith
