// Plays a level's waves, each when the last is cleared, and brings in its bosses after their warning.
#pragma once

#include "app/MyApp.h"
#include "app/layers/battle/Battlefield.h"
#include "app/rules/BattlePlan.h"

namespace zenith {

// An enemy's place in the order of appearance, from 1.
inline int appearanceOf(const Enemy& enemy) { return enemy.tag() - 1; }

class Spawner {
 public:
  Spawner(MyApp& app, Battlefield& field, const rules::BattlePlan& plan, std::function<void()> bossArrived);

  // One tick. It sets `isenemyover` after the last wave.
  void updateEnemy();

 private:
  void announceBoss(const WaveSpawn& spawn);
  void admit(std::unique_ptr<Enemy> enemy);
  bool isWaveOver() const;
  const Wave& wave() const { return levelconfig_[levelconfigindex_]; }
  double lifeFactor() const;
  double bulletFactor() const;

  MyApp& app_;
  Battlefield& field_;
  std::function<void()> bossArrived_;
  std::vector<Wave> levelconfig_;  // A row is taken out when its time comes.
  double powerofplayer_;           // Weak fighters take more damage from bullets.
  std::size_t levelconfigindex_ = 0;
  int enemyshowtick_ = 0;
  int enemycount_ = 1;
  int bossesAnnounced_ = 0;  // And not yet here.
};

}  // namespace zenith
