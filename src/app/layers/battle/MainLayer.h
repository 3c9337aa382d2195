// The battle's director. It runs the spawner and the combat once a tick, obeys the commands of
// BattleEvents.h, and brings the battle to its one end: a win, or a loss.
#pragma once

#include "app/layers/battle/Combat.h"
#include "app/layers/battle/Spawner.h"
#include "app/layers/battle/Steering.h"
#include "app/layers/common/Layer.h"

namespace zenith {

class BattleTips;

class MainLayer : public Layer {
 public:
  MainLayer(MyApp& app, const rules::BattlePlan& plan);

  const Battlefield& field() const { return field_; }

 private:
  void onExit() override;
  void tick();
  void obey(std::string_view order);

  void changePauses(int change);
  void dropBomb();
  void raiseShield();
  void clearEnemyAttack();
  void holdEnemyFire();
  void playerDead();
  void revive();

  void waitForWin();
  void triggerWin();
  void playWin();
  void lose();
  void conclude(Outcome outcome);
  void leaveFor(const BattleResult& result);

  const int level_;
  Battlefield field_;
  const double totalHp_;
  BattleTips& tips_;
  Steering steering_;
  Loot loot_;
  Spawner spawner_;
  Combat combat_;
  int winWait_ = 0;  // Steps since the last wave was cleared.
};

}  // namespace zenith
