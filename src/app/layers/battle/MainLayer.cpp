/*
 * Runs one battle from its first step to the change of scene. Each step first checks the wait for
 * the win, then lets the spawner and the combat work on the shared field_. Commands arrive as
 * events and go through obey(), while the combat calls back when the fighter dies. A death leaves
 * the battle open until a revive or a surrender arrives. Both ends pass through conclude() and,
 * after their banners, leaveFor().
 */
#include "app/layers/battle/MainLayer.h"

#include "app/layers/battle/BattleBanner.h"
#include "app/layers/battle/BattleTips.h"
#include "app/sprites/BattleEvents.h"
#include "app/sprites/SharedAnimations.h"

namespace zenith {
namespace {

constexpr int kBannerZ = 10;
constexpr int kWinWaitSteps = 180;
constexpr float kBombSeconds = 1;
constexpr float kHoldFireSeconds = 1;
constexpr int kBoughtShieldStart = -300;  // It lasts twice as long as one that is picked up.

}  // namespace

// Members are built in the order the header declares them. field_ has to come before the parts
// that work on it, and totalHp_ takes the fighter's life before a hit can lower it, since
// playWin() measures the rest against it.
MainLayer::MainLayer(MyApp& app, const rules::BattlePlan& plan)
    : Layer(app),
      level_(plan.level),
      field_(display, *this, createPlayer(display, app.dataUser, plan.enemyPower)),
      totalHp_(field_.fighter.hp()),
      tips_(add(std::make_unique<BattleTips>(app, field_))),
      steering_(field_),
      loot_(field_, plan.drops),
      spawner_(app, field_, plan, [this] { tips_.bossArrived(); }),
      combat_(field_, loot_, app.audioUtil,
              {.fighterDied = [this] { playerDead(); }, .wentPowerful = [this] { tips_.wentPowerful(); }}) {
  listen(command::kEvent, [this](const engine::Event& event) { obey(event.type); });
  stage().everyStep(*this, [this] {
    waitForWin();
    tick();
  });
}

// This write keeps the bombs and shields that were spent.
void MainLayer::onExit() { app.dataUser.flushJson(); }

void MainLayer::tick() {
  // A wave's clock advances in updateEnemy(), so it too stands still during a pause or while the
  // fighter is inactive.
  if (field_.isgamepause() || field_.fighter.state() == P_STATE_INACTIVE) return;
  spawner_.updateEnemy();
  combat_.updateAllNode();
  combat_.removeInativeNode();
}

void MainLayer::obey(std::string_view order) {
  if (order == command::kPause) return changePauses(+1);
  if (order == command::kContinue) return changePauses(-1);
  // Pauses and continues are still counted after the end, but no order below is obeyed then: a
  // late surrender can't turn a win into a loss.
  if (field_.hasEnded()) return;
  if (order == command::kBomb) return dropBomb();
  if (order == command::kShield) return raiseShield();
  if (order == command::kClearEnemyAttack) return clearEnemyAttack();
  if (order == command::kRevive) return revive();
  if (order == command::kGiveUp) return lose();
}

void MainLayer::changePauses(int change) {
  // Pauses are counted because more than one can be open: when one of two closes, the count goes
  // from 2 to 1 and the battle stays paused. The floor of 0 keeps a stray continue from cancelling
  // the next pause.
  field_.openPauses = std::max(0, field_.openPauses + change);
  const auto follow = [this](Node& node) { field_.openPauses > 0 ? node.pause() : node.resume(); };
  for (Enemy& enemy : field_.enemies()) follow(enemy);
  follow(tips_);
}

void MainLayer::dropBomb() {
  app.audioUtil.playEffect(GAME_SOUND.LIGHTBOOM_EFFECT);
  field_.showSpFlyUpAndDisapper("#xingkonghedan.png");
  Sprite& blast = add(display.newSprite("#bb2_1.png", display.centre));
  blast.setScale(6);
  blast.runAction(act::sequence({act::animate(bombAnimation(display)), act::removeSelf()}));

  field_.isenemykillable = true;
  after(kBombSeconds, [this] { field_.isenemykillable = false; });
  holdEnemyFire();
  tips_.supplyUsed(Supply::Bomb);
}

void MainLayer::raiseShield() {
  app.audioUtil.playEffect(GAME_SOUND.REWARD_EFFECT);
  field_.showSpFlyUpAndDisapper("#chaojihudu.png");
  field_.fighter.getReward(R_PROTECT);
  field_.fighter.setProtectTime(kBoughtShieldStart);
  tips_.supplyUsed(Supply::Shield);
}

void MainLayer::clearEnemyAttack() {
  holdEnemyFire();
  for (Bullet& bullet : field_.enemyBullets()) bullet.invisible();
  app.audioUtil.playEffect(GAME_SOUND.SHEILD_LOSE_EFFECT);
}

void MainLayer::holdEnemyFire() {
  field_.isenemyshootable = false;
  after(kHoldFireSeconds, [this] { field_.isenemyshootable = true; });
}

void MainLayer::playerDead() {
  for (Bullet& bullet : field_.playerBullets()) bullet.invisible();
  loot_.dropFromFighter();
  // The fighter's loot is dropped before this loop, so that what it adds to the pick-ups is set
  // free too.
  for (Reward& pickup : field_.pickups()) {
    if (pickup.state() == R_STATE_INACTIVE) continue;
    pickup.setState(R_STATE_FREE);
    pickup.run();
  }
  report::send(stage(), report::kPlayerDead);
  tips_.cancel();
}

void MainLayer::revive() {
  field_.fighter.cbtLife();
  // A drag begun before the death must not carry on with the revived fighter.
  steering_.endDrag();
}

// The wait runs through pauses. For a dead fighter, the answer to the revive offer decides the battle.
void MainLayer::waitForWin() {
  if (!field_.isenemyover || field_.hasEnded()) return;
  // The count stops at 180 and stays there while the fighter is dead, so a revive after that wins
  // on the next step.
  winWait_ = std::min(winWait_ + 1, kWinWaitSteps);
  if (winWait_ == kWinWaitSteps && field_.fighter.hp() > 0) triggerWin();
}

void MainLayer::triggerWin() {
  conclude(Outcome::Won);
  field_.fighter.standDown();
  add(newWinBanner(display), kBannerZ)
      .runAction(act::sequence({act::delay(3.5f), act::call([this] { playWin(); }), act::removeSelf()}));
}

void MainLayer::playWin() {
  Player& fighter = field_.fighter;
  const auto roar = [this] { app.audioUtil.playEffect(GAME_SOUND.FLYAWAY_EFFECT); };
  // totalHp_ is a double, so the division keeps its fraction: 450 of 600 gives 75 percent.
  const BattleResult result{.hp = fighter.hp() / totalHp_ * 100, .num = field_.playergoal, .id = level_};
  fighter.runAction(act::sequence({act::delay(0.5f), act::call(roar),
                                   act::moveTo(1, {fighter.position().x, display.height + 200}),
                                   act::call([this, result] { leaveFor(result); })}));
}

void MainLayer::lose() {
  conclude(Outcome::Lost);
  add(newLoseBanner(display), kBannerZ)
      .runAction(act::sequence({act::delay(0.7f), act::blink(0.5f, 2), act::call([this] { leaveFor({}); })}));
}

void MainLayer::conclude(Outcome outcome) {
  field_.outcome = outcome;
  tips_.cancel();
  report::send(stage(), report::kGameEnd);
}

void MainLayer::leaveFor(const BattleResult& result) {
  // The player, or the host, may have left first.
  if (stage().isChangingScene()) return;
  using tutorial::Step;
  // The tutorial's step has to change before the scene does, because the result page reads it on
  // entering and then points the way to the map.
  if (result.isWin() && tutorial::currentStep(app, Step::FirstBattle) == Step::FirstBattle) {
    tutorial::setStep(app, Step::Consolidate);
  }
  app.enterIndexScene(result);
}

}  // namespace zenith
