/*
 * Times the battle's tips, shows them and frees the fight afterwards. `arm` waits for a running
 * fight and `say` holds it and opens a box. Closing the box calls `release`, or for a supply goes
 * on to `askToPress`, whose arrow holds the fight until `supplyUsed`. The marks in the store
 * decide which tips are still due.
 */
#include "app/layers/battle/BattleTips.h"

#include "app/layers/battle/MainLayerUI.h"
#include "app/layers/battle/TipKeys.h"
#include "engine/Time.h"

namespace zenith {
namespace {

constexpr float kSteeringSeconds = 5;  // After the start.
constexpr float kBossSeconds = 6;      // After a boss has come.
constexpr float kBombSeconds = 5;      // After the shield tip has been followed.
constexpr float kPowerfulSeconds = 1;  // After the pick-up.

constexpr tutorial::Text kSteeringText{.text = GAME_GUIDE_TEXT.TEXT_3, .withFighter = true};
constexpr tutorial::Text kShieldText{.text = GAME_GUIDE_TEXT.TEXT_12, .tag = 123963};
constexpr tutorial::Text kBombText{.text = GAME_GUIDE_TEXT.TEXT_13, .height = 350, .tag = 123969};
constexpr tutorial::Text kPowerfulText{.text = GAME_GUIDE_TEXT.TEXT_11, .tag = 654321, .z = 123456};

}  // namespace

BattleTips::BattleTips(MyApp& app, Battlefield& field) : Layer(app), field_(field) {
  if (tip::isUnseen(app.store, tip::kSteering)) arm(*this, kSteeringSeconds, &BattleTips::showtTextGuide);
}

void BattleTips::bossArrived() {
  after(kBossSeconds, [this] { showGuideTip(); });
}

void BattleTips::wentPowerful() {
  if (!tip::isUnseen(app.store, tip::kPowerful)) return;
  tip::markSeen(app.store, tip::kPowerful);
  // Drops a steering or boss tip that is still waiting on this node, so that it cannot come up
  // over the powerful tip.
  stopAllActions();
  arm(*this, kPowerfulSeconds, &BattleTips::showPowerfulTip);
}

void BattleTips::supplyUsed(Supply supply) {
  // Marked before the arrow is checked, since a supply used without a prompt needs no lesson any
  // more.
  tip::markSeen(app.store, tip::keyOf(supply));
  if (!showtipguide()) return;
  release();
  if (supply == Supply::Shield) arm(field_.root, kBombSeconds, &BattleTips::showGuideOfBomb);
}

void BattleTips::cancel() {
  stopAllActions();
  release();
}

void BattleTips::showtTextGuide() {
  say(kSteeringText, [this] {
    tip::markSeen(app.store, tip::kSteering);
    release();
  });
}

void BattleTips::showGuideTip() {
  // Starts the full six seconds again, unlike `arm`, which tries again after a single step.
  if (!isFightRunning()) return bossArrived();
  if (tip::isUnseen(app.store, tip::kShield)) return explain(Supply::Shield);
  if (tip::isUnseen(app.store, tip::kBomb)) explain(Supply::Bomb);
}

void BattleTips::showGuideOfBomb() {
  // Without a bomb in stock the tip stays unseen, so `showGuideTip` can still give it at a later
  // boss.
  if (!tip::isUnseen(app.store, tip::kBomb) || stockOf(app.dataUser, Supply::Bomb) <= 0) return;
  explain(Supply::Bomb);
  tip::markSeen(app.store, tip::kBomb);
}

void BattleTips::showPowerfulTip() {
  say(kPowerfulText, [this] { release(); });
}

void BattleTips::explain(Supply supply) {
  say(supply == Supply::Bomb ? kBombText : kShieldText, [this, supply] {
    tip::markSeen(app.store, tip::keyOf(supply));
    askToPress(supply);
  });
}

// Only using the supply ends the arrow's hold, so a player who has none is just shown the button.
void BattleTips::askToPress(Supply supply) {
  // The HUD must already be in the scene under `kHudTag`; a child of another type makes this cast
  // throw.
  auto& hud = dynamic_cast<MainLayerUI&>(*app.scene().childByTag(kHudTag));
  if (stockOf(app.dataUser, supply) > 0) {
    arrow_ = supply == Supply::Bomb ? hud.showBombGuide() : hud.showProtectGuide();
  } else {
    hud.reveal(supply);
    release();
  }
}

bool BattleTips::isFightRunning() const { return !field_.isgamepause() && field_.fighter.isFlying(); }

void BattleTips::arm(Node& timer, float seconds, void (BattleTips::*show)()) {
  timer.after(seconds, [this, &timer, show] {
    if (isFightRunning()) return (this->*show)();
    arm(timer, engine::kSecondsPerStep, show);
  });
}

void BattleTips::say(const tutorial::Text& text, std::function<void()> onClose) {
  field_.isHeldByTip = true;
  box_ = tutorial::say(app, *this, text, std::move(onClose));
}

// Clears only the tip's own hold; a dialog counted in `openPauses` still keeps the fight paused.
void BattleTips::release() {
  box_.remove();
  arrow_.remove();
  field_.isHeldByTip = false;
}

}  // namespace zenith
