/*
 * Shows the state of the battle and turns presses into commands. hear() passes the reports on to
 * the widgets, except that the fighter's life only sets targetLife_, which moveLifeBar() then
 * follows step by step. Presses of the supply buttons go through use(), which either spends one
 * and sends the command or opens an offer. Dialogs are opened beside this layer, not in it, and a
 * pause sent with one must be matched by a continue when it closes.
 */
#include "app/layers/battle/MainLayerUI.h"

#include "app/layers/battle/PauseDialog.h"
#include "app/layers/battle/TipKeys.h"
#include "app/layers/guide/Tutorial.h"
#include "app/layers/shell/PubDialog.h"
#include "app/sprites/BattleEvents.h"
#include "app/tables/dataLevel.h"

namespace zenith {
namespace {

constexpr std::array kSupplies{Supply::Bomb, Supply::Shield};
constexpr std::array<std::string_view, 4> kBossBars{"ProgressBar_21", "ProgressBar_21_2", "ProgressBar_21_1",
                                                    "ProgressBar_21_0"};
constexpr int kArrowZ = 10000;
constexpr int kArrowTag = 123987;
// The most life, in percent, of the red and the blue band.
constexpr int kLowLife = 30;
constexpr int kMiddlingLife = 75;

}  // namespace

// Members are built in the header's order, and some lookups start from earlier members: bossPanel
// must come before bossBars, and bossBars before the two bars found in it.
MainLayerUI::Widgets::Widgets(ui::Widget& root)
    : lowLife(root.get<ui::ProgressBar>("Image_8/ProgressBar_9_0")),
      middlingLife(root.get<ui::ProgressBar>("Image_8/ProgressBar_9")),
      highLife(root.get<ui::ProgressBar>("Image_8/ProgressBar_9_1")),
      crystals(root.get<ui::Label>("Image_8/BitmapLabel_16")),
      bomb(root.get<ui::Button>("Button_1")),
      shield(root.get<ui::Button>("Button_2")),
      pause(root.get<ui::Button>("Button_3")),
      bossPanel(root.get("Panel_7")),
      bossBars(bossPanel.get("Image_20")),
      firstFormLife(bossBars.get<ui::ProgressBar>("ProgressBar_21")),
      secondFormLife(bossBars.get<ui::ProgressBar>("ProgressBar_21_2")),
      bossPercent(bossPanel.get<ui::Label>("Image_20/Label_33")),
      bossCaption(bossPanel.get<ui::Label>("Image_31/Label_32")),
      powerfulIcon(root.get("Panel_8/Image_17")),
      powerfulFrame(root.get("Panel_8/Image_18")),
      powerfulTime(powerfulFrame.get<ui::ProgressBar>("ProgressBar_19")) {}

MainLayerUI::MainLayerUI(MyApp& app, int level) : Layer(app), widgets_(addLayout(GAME_UI.N_MAIN_UI)) {
  widgets_.bossPanel.setVisible(false);
  widgets_.bossCaption.setText(dataLevel::getLevelInfo(level).value().bossInfo.value_or(""));
  showPowerfulTime(0);
  showLife();
  showStock();

  onClick(widgets_.pause, [this] { showPauseDialog(); });
  for (const Supply supply : kSupplies) {
    buttonOf(supply).setVisible(!tip::isUnseen(app.store, tip::keyOf(supply)));
    onClick(buttonOf(supply), [this, supply] { use(supply); });
  }
  onBackKey([&app] { app.enterIndexScene(); });
  listen(report::kEvent, [this](const engine::Event& event) { hear(event); });
  setUpdate([this] { moveLifeBar(); });
}

const Node& MainLayerUI::reveal(Supply supply) {
  buttonOf(supply).setVisible(true);
  return buttonOf(supply);
}

Handle<> MainLayerUI::showGuide(Supply supply) {
  return tutorial::pointAt(app, *this, reveal(supply), kArrowTag, kArrowZ);
}

void MainLayerUI::hear(const engine::Event& event) {
  // Rounding down keeps 100 for a full life alone: 99.7 becomes 99. Both moveLifeBar() and
  // showBossLife() treat 100 as a special case. The powerful mode's time is passed on unrounded.
  const auto whole = static_cast<int>(std::floor(event.data));
  if (event.type == report::kPlayerLife) targetLife_ = whole;
  if (event.type == report::kPowerfulTime) showPowerfulTime(static_cast<float>(event.data));
  if (event.type == report::kFirstFormLife) showBossLife(widgets_.firstFormLife, whole);
  if (event.type == report::kSecondFormLife) showBossLife(widgets_.secondFormLife, whole);
  if (event.type == report::kCrystals) widgets_.crystals.setText(std::to_string(whole));
  if (event.type == report::kPlayerDead) offerRevive();
  if (event.type == report::kGameEnd) {
    showPowerfulTime(0);
    for (ui::Button* button : {&widgets_.pause, &widgets_.bomb, &widgets_.shield}) button->setEnabled(false);
  }
}

// The bar runs a point a step, and jumps only to full.
void MainLayerUI::moveLifeBar() {
  if (shownLife_ == targetLife_) return;
  // From 40 towards 43 the bar shows 41, 42 and 43 on successive steps, while a target of 100 is
  // shown at once.
  shownLife_ = targetLife_ == 100 ? 100 : shownLife_ + (shownLife_ < targetLife_ ? 1 : -1);
  showLife();
}

void MainLayerUI::showLife() {
  const auto showBand = [this](ui::ProgressBar& band, int above, int upTo) {
    // A band excludes its lower limit and includes its upper one: 30 fills the low bar, 31 and 75
    // the middling one, and 76 the high one. The other two are emptied, and at 0 all three are.
    band.setPercent(shownLife_ > above && shownLife_ <= upTo ? static_cast<float>(shownLife_) : 0);
  };
  showBand(widgets_.lowLife, 0, kLowLife);
  showBand(widgets_.middlingLife, kLowLife, kMiddlingLife);
  showBand(widgets_.highLife, kMiddlingLife, 100);
}

void MainLayerUI::showBossLife(ui::ProgressBar& formBar, int percent) {
  if (percent <= 0) widgets_.bossPanel.setVisible(false);
  // A full bar marks the start of a form. The panel, if hidden at 0, comes back, and all bars are
  // hidden before this form's own is shown, since it is one of them. A report of 100 for the
  // second form thus swaps the bars.
  if (percent == 100) {
    widgets_.bossPanel.setVisible(true);
    for (const std::string_view name : kBossBars) widgets_.bossBars.get(name).setVisible(false);
    formBar.setVisible(true);
  }
  widgets_.bossPercent.setText(std::to_string(percent) + "%");
  formBar.setPercent(static_cast<float>(percent));
}

void MainLayerUI::showPowerfulTime(float percent) {
  widgets_.powerfulIcon.setVisible(percent > 0);
  widgets_.powerfulFrame.setVisible(percent > 0);
  widgets_.powerfulTime.setPercent(percent);
}

void MainLayerUI::showStock() {
  for (const Supply supply : kSupplies) {
    buttonOf(supply).get<ui::Label>("Label_2").setText(std::to_string(stockOf(app.dataUser, supply)));
  }
}

ui::Button& MainLayerUI::buttonOf(Supply supply) const {
  return supply == Supply::Bomb ? widgets_.bomb : widgets_.shield;
}

void MainLayerUI::showPauseDialog() {
  // A second press would send a second pause, and the single continue at the end of the countdown
  // would then leave the battle paused.
  if (flagTouch()) return;
  pauseDialog_ = open(newPauseDialog(app));
  command::send(stage(), command::kPause);
}

// What is spent reaches the file when the battle is left.
void MainLayerUI::use(Supply supply) {
  if (stockOf(app.dataUser, supply) <= 0) return offerMore(supply);
  if (supply == Supply::Bomb) {
    command::send(stage(), command::kBomb);
    // The stock is counted down here: with 1 left this press still works, and the next one leads
    // to offerMore().
    app.dataUser.increaseBoomNum(-1);
  } else {
    command::send(stage(), command::kShield);
    app.dataUser.increaseProtectNum(-1);
  }
  showStock();
}

// Either dialog lets the battle continue when it closes.
void MainLayerUI::offerMore(Supply supply) {
  const bool bombs = supply == Supply::Bomb;
  command::send(stage(), command::kPause);
  if (app.dataUser.getDiamond() < kSupplyPrice) {
    open(PubDialog::newMassageDialog(
        app, {.str = GAME_TEXT.LJGM, .tag = bombs ? "boom" : "protect", .diamond = kSupplyPrice}));
  } else {
    // The labels change only in showStock(), so the handler lets the dialog bring them up to date.
    open(PubDialog::newNormalDialog(app, {.str1 = bombs ? GAME_MSG_TEXT.TEXT_14 : GAME_MSG_TEXT.TEXT_16,
                                          .str2 = GAME_MSG_TEXT.TEXT_15,
                                          .diamond = kSupplyPrice,
                                          .handler = [this] { showStock(); }}));
  }
}

// Either dialog tells the director the player's answer.
void MainLayerUI::offerRevive() {
  // No pause is sent here, unlike in offerMore(): the director's tick() already does nothing while
  // the fighter is inactive.
  if (app.dataUser.getDiamond() < kRevivePrice) {
    open(PubDialog::newMassageDialog(app, {.str = GAME_TEXT.LJFH, .diamond = kRevivePrice}));
  } else {
    open(PubDialog::newNormalDialog(
        app, {.str1 = GAME_MSG_TEXT.TEXT_17, .str2 = GAME_MSG_TEXT.TEXT_18, .diamond = kRevivePrice}));
  }
}

Node& MainLayerUI::open(std::unique_ptr<Node> dialog) {
  // The dialog belongs to the parent, where its z is compared with that of the tips. This layer
  // must have been added to a scene before, or there is no parent to take it.
  return parent()->add(std::move(dialog), kBattleDialogZ);
}

std::unique_ptr<MainLayerUI> newMainLayerUI(MyApp& app, int level) {
  return std::make_unique<MainLayerUI>(app, level);
}

}  // namespace zenith
