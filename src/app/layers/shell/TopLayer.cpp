/*
 * Fills the bar from the profile and keeps it current by three routes: a regular update recounts
 * the task badge and moves the decorations, a named event rewrites the diamonds, and `fresh` lets
 * other screens have the amounts rewritten after a purchase or reward. Construction settles the
 * daily reset and the stamina credit before it shows the amounts. The time of building is kept
 * until exit, when it becomes the start of the next credit.
 */
#include "app/layers/shell/TopLayer.h"

#include <fmt/core.h>

#include <array>

#include "app/layers/shell/PubDialog.h"
#include "app/layers/store/BuyDiamondLayer.h"
#include "app/layers/store/ShopLayer.h"
#include "app/layers/store/TaskLayer.h"
#include "app/rules/Stamina.h"
#include "app/rules/Tasks.h"

namespace zenith {
namespace {

constexpr int kLayoutTag = 1;
constexpr int kFramesPerSide = 30;
constexpr int kFramesPerRound = 4 * kFramesPerSide;

// From a million upwards the amount is cut, not rounded, to whole millions: 999,999 is written in
// full, and 1,999,999 becomes "1M".
std::string amountText(std::int64_t amount) {
  constexpr std::int64_t kMillion = 1'000'000;
  return amount >= kMillion ? fmt::format("{}M", amount / kMillion) : std::to_string(amount);
}

}  // namespace

// Members are initialised in the order of their declaration, so `sound`, `tasks` and `badge` must
// stay declared ahead of the widgets that are looked up inside them.
TopLayer::Widgets::Widgets(ui::Widget& root)
    : addStamina(root.get<ui::Button>("bar_top/btn_addvits")),
      addCoins(root.get<ui::Button>("bar_top/btn_addcoins")),
      sound(root.get<ui::Button>("bar_top/btn_setting")),
      tasks(root.get<ui::Button>("bar_btn/btn_task")),
      shop(root.get<ui::Button>("bar_btn/btn_shop")),
      soundIcon(sound.get<ui::Image>("show_img")),
      stamina(root.get<ui::Label>("bar_top/label_vits")),
      staminaBar(root.get<ui::ProgressBar>("bar_top/ProgressBar_vits")),
      diamonds(root.get<ui::Label>("bar_top/label_diamonds")),
      diamondIcon(root.get("bar_top/Image_38")),
      coins(root.get<ui::Label>("bar_top/label_coins")),
      badge(tasks.get("Image_11")),
      badgeCount(badge.get<ui::Label>("num_tips")) {
  root.setTag(kLayoutTag);
}

TopLayer::TopLayer(MyApp& app)
    : Layer(app),
      widgets_(addLayout("res/cui/newui/zhuye1/top")),
      taskTrail_(widgets_.tasks.emplace<engine::ParticleEmitter>("res/cui/newui/tip")),
      builtAt_(app.platform.clock.localTime()) {
  showSoundSwitch();
  widgets_.badge.setVisible(false);
  taskTrail_.setVisible(false);
  setUpdate([this] { update(); });
  bindButtons();
  // `this->app` names the member. Plain `app` would mean the constructor's parameter, which the
  // lambda does not capture.
  listen(kRefreshDiamondEvent, [this](const engine::Event&) {
    widgets_.diamonds.setText(amountText(this->app.dataUser.getDiamond()));
  });

  // The reset and the credit are measured against the same moment, and both come before
  // `showAmounts` so that the first figures include them.
  rules::resetDailyIfDue(app.dataUser, builtAt_);
  app.dataUser.increaseEnergy(rules::staminaCredit(app.dataUser.getEnergyUpdate(), builtAt_));
  showAmounts();
}

// The next bar credits from this one's building, so the time spent under it is not lost.
void TopLayer::onExit() { app.dataUser.setEnergyUpdate(builtAt_); }

// The cast gives null when the scene has no such child or has another kind of node under the tag,
// so screens can call this without knowing whether a bar is present.
void TopLayer::fresh(MyApp& app) {
  if (auto* bar = dynamic_cast<TopLayer*>(app.scene().childByTag(kTopBarTag))) bar->showAmounts();
}

void TopLayer::bindButtons() {
  onClick(widgets_.addStamina, [this] { offerStamina(); });
  onClick(widgets_.addCoins, [this] { add(createBuyDiamondLayer(app)); });
  // The task list goes into the scene, not into this bar, yet its handler uses the bar. The bar
  // must therefore still exist whenever a reward is claimed.
  onClick(widgets_.tasks,
          [this] { app.scene().add(createTaskLayer(app, {.handler2 = [this] { recountBadge(); }})); });
  onClick(widgets_.shop, [this] { app.scene().add(createShopLayer(app)); });
  onClick(widgets_.sound, [this] { toggleSound(); });
}

void TopLayer::showAmounts() {
  const DataUser& profile = app.dataUser;
  widgets_.staminaBar.setPercent(static_cast<float>(profile.getEnergy()));
  widgets_.stamina.setText(fmt::format("{}/{}", profile.getEnergy(), kMaxEnergy));
  widgets_.diamonds.setText(amountText(profile.getDiamond()));
  widgets_.coins.setText(amountText(profile.getCoins()));
}

void TopLayer::showSoundSwitch() {
  widgets_.soundIcon.setPicture(app.audioUtil.isBgm() ? "shengyintubiaolan.png" : "shengyintubiaohong.png");
}

// Fullness is tested before the price, so a player with full stamina and no diamonds hears about
// the stamina. Below the maximum, 19 diamonds lead to the shortfall prompt and 20 to the offer.
void TopLayer::offerStamina() {
  if (app.dataUser.getEnergy() >= kMaxEnergy) {
    add(PubDialog::newConditionDialog(app, {.str = std::string(GAME_MSG_TEXT.TEXT_19)}));
  } else if (app.dataUser.getDiamond() < kStaminaPrice) {
    app.scene().add(
        PubDialog::newMassageDialog(app, {.str = GAME_MSG_TEXT.TEXT_20, .diamond = kStaminaPrice}));
  } else {
    add(PubDialog::newStaminaOffer(app));
  }
}

// The state of the music decides for both music and effects, which keeps the two in step. The icon
// is redrawn last because it reads that state again.
void TopLayer::toggleSound() {
  AudioUtil& audio = app.audioUtil;
  if (audio.isBgm()) {
    audio.muteBGMusic();
    audio.muteEffect();
  } else {
    audio.openBGMusic();
    audio.openEffect();
    audio.playBGMusic(GAME_SOUND.MENU_BG, true);
  }
  showSoundSwitch();
}

void TopLayer::update() {
  recountBadge();
  moveTaskTrail();
  // The two moments are half a round apart, so sparkles come evenly, one every 60 updates.
  if (frame_ == 20 || frame_ == 80) addSparkle();
  // The wrap keeps `frame_` between 0 and 119, which `moveTaskTrail` needs to stay within its
  // corners.
  frame_ = (frame_ + 1) % kFramesPerRound;
}

void TopLayer::recountBadge() {
  const int count = rules::getIconNum(app.dataUser);
  widgets_.badge.setVisible(count > 0);
  taskTrail_.setVisible(count > 0);
  // At zero the label keeps its old number, which is hidden along with the badge.
  if (count > 0) widgets_.badgeCount.setText(std::to_string(count));
}

// Anticlockwise round the task button, from its lower-left corner.
void TopLayer::moveTaskTrail() {
  const auto [width, height] = widgets_.tasks.size();
  // The first corner is repeated at the end so that the fourth side, index 3, also has a corner to
  // run to.
  const std::array<Vec2, 5> corners{{{0, 0}, {width, 0}, {width, height}, {0, height}, {0, 0}}};
  const auto side = static_cast<std::size_t>(frame_ / kFramesPerSide);
  // Adding one makes the last update of a side land exactly on its corner. At frame 44 the side is
  // 1 and the progress 15/30, which puts the trail halfway up the right edge.
  const float progress = static_cast<float>(frame_ % kFramesPerSide + 1) / kFramesPerSide;
  taskTrail_.setPosition(corners[side] + (corners[side + 1] - corners[side]) * progress);
}

void TopLayer::addSparkle() {
  constexpr int kMargin = 20;
  const auto coordinate = [this] {
    const int width = static_cast<int>(widgets_.diamondIcon.size().width);
    // The margin keeps the star's centre away from the edges: a width of 60 gives values from 20
    // to 40. The width must be at least 40, or the range would be reversed.
    return static_cast<float>(stage().random().between(kMargin, width - kMargin));
  };
  Sprite& sparkle =
      widgets_.diamondIcon.add(display.newSprite("#diamond_star.png", {coordinate(), coordinate()}));
  const auto twirlTo = [](float scale) {
    return act::together({act::scaleTo(0.3f, scale), act::rotateBy(0.3f, 180)});
  };
  // Starting from nothing, the star grows to four times its size and shrinks back with half a turn
  // each way, then leaves the icon after 0.6 seconds.
  sparkle.setScale(0);
  sparkle.runAction(act::sequence({twirlTo(4), twirlTo(0), act::removeSelf()}));
}

}  // namespace zenith
