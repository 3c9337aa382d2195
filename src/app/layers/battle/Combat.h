// One tick of fighting: it moves every actor and settles every contact, always in the same order.
#pragma once

#include "AudioUtil.h"
#include "app/layers/battle/Loot.h"

namespace zenith {

class Combat {
 public:
  struct Moments {
    std::function<void()> fighterDied;
    std::function<void()> wentPowerful;  // By a pick-up.
  };

  Combat(Battlefield& field, Loot& loot, AudioUtil& audio, Moments moments);

  void updateAllNode();
  void removeInativeNode();

 private:
  // An enemy as it stood before its step.
  struct Sighting {
    HitBox box;
    Enemy* enemy = nullptr;
  };

  void runEnemies();
  void runEnemyBeams(const Enemy& enemy);
  void fireAndRam(Enemy& enemy, const HitBox& box);
  void runFighter();
  void runEnemyBullets();
  void runPlayerBullets();
  void strike(Bullet& bullet, Vec2 position);
  void runPickups();
  void collect(RewardKind kind);
  void gainCrystals(int count);
  void gainWeaponLevels(RewardKind kind, int levels);
  void gain(RewardKind kind, std::string_view caption, std::string_view sound);
  void runPlayerBeam(Laser& beam);

  void hitFighter(double attack);
  void hitEnemy(Enemy& enemy, double attack);
  void killEnemy(Enemy& enemy);

  Battlefield& field_;
  Player& fighter_;
  Loot& loot_;
  AudioUtil& audio_;
  Moments moments_;

  // These hold for one tick.
  HitBox fighterBox_;
  Vec2 fighterPosition_;
  std::vector<Sighting> sightings_;
  const Enemy* target_ = nullptr;  // The nearest enemy, whatever its state.
  std::optional<Vec2> targetPoint_;
};

}  // namespace zenith
