/*
 * Gives the pages that grow equipment their shared target, buttons and effects. Drawing the target
 * is left to the derived page: its constructor must make the first showTarget() call, since the
 * base constructor cannot reach the derived version, and a pick calls it again. onEnter loads the
 * frames and registers the flash that celebrate() later finds by name, so celebrate() needs a page
 * that has been entered.
 */
#include "app/layers/hangar/WorkshopLayer.h"

#include "app/layers/hangar/SelectEquimentLayer.h"
#include "app/layers/shell/TopLayer.h"

namespace zenith {
namespace {

constexpr std::string_view kFlash = "Animation1";
constexpr int kFlashFrames = 9;

}  // namespace

WorkshopLayer::WorkshopLayer(MyApp& app, std::string_view layout, Slot slot)
    : Layer(app),
      root(addLayout(layout)),
      targetTile(root.get<ui::Image>("Image_8/Image_17")),
      oneKeyButton(root.get<ui::Button>("Button_1")),
      normalButton(root.get<ui::Button>("Button_2")),
      slot_(slot),
      equimentData_(&app.dataUser.getEquipped(slot)) {
  onClick(targetTile, [this] { openPicker(); });
  onClick(root.get("Button_3"), [&app] { app.enterIndexLayer(); });
  onBackKey([&app] { app.enterIndexLayer(); });
}

engine::Action WorkshopLayer::warningPulse() {
  return act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)}));
}

void WorkshopLayer::onEnter() {
  display.addSpriteFramesWithFile(GAME_IMAGE.CON_EFFECT_FILE);
  engine::Resources& resources = stage().resources();
  // Nine frames of a ninth of a second each, so the flash lasts one second.
  resources.addAnimation(kFlash,
                         resources.numberedAnimation("CE_000{}.png", kFlashFrames, 1.f / kFlashFrames));
  showGuide();
}

void WorkshopLayer::onExit() {
  display.removeSpriteFramesWithFile(GAME_IMAGE.CON_EFFECT_FILE);
  stage().resources().removeAnimation(kFlash);
}

void WorkshopLayer::openPicker() {
  auto picker = std::make_unique<SelectEquimnetLayer>(
      app, slot_, [this](EquipRecord& piece) { selectEquimentHandler(piece); });
  // The picker joins the scene and not this page, yet its handler captures this. leaveWith ties it
  // to the page, so that no pick reaches a page that is gone.
  app.scene().add(std::move(picker), SelectEquimnetLayer::kZ).leaveWith(*this);
}

void WorkshopLayer::selectEquimentHandler(EquipRecord& piece) {
  equimentData_ = &piece;
  showTarget();
}

void WorkshopLayer::setButtonsEnabled(bool enabled) {
  oneKeyButton.setEnabled(enabled);
  normalButton.setEnabled(enabled);
}

void WorkshopLayer::showShortfall(Currency currency, std::int64_t price) {
  PubDialog::Handler confirm;
  // For diamonds confirm stays empty, so the dialog gets no action to run.
  if (currency == Currency::Coins) confirm = [this] { app.pay(); };
  add(PubDialog::newXZBZDialog(app, GAME_TEXT.LJGM, price, currency, confirm), kOverlayZ);
}

void WorkshopLayer::celebrate(std::string_view sound, std::string_view analyticsEvent) {
  app.audioUtil.playEffect(sound);
  app.umengEvent(analyticsEvent);
  TopLayer::fresh(app);
  stage().send(kRefreshDiamondEvent);

  Sprite& flash = targetTile.add(display.newSprite("#CE_0001.png", targetTile.size().centre()), 1);
  flash.runAction(
      act::sequence({act::animate(stage().resources().findAnimation(kFlash)), act::removeSelf()}));
}

}  // namespace zenith
