/*
 * Feeds the level's waves into the field, one call of updateEnemy() at a time. A spawn is admitted
 * when the wave's clock reaches its time, but a boss only after a warning. Once a wave is over,
 * the clock restarts from 0 for the next. After the last wave isenemyover is set, and further
 * calls do nothing.
 */
#include "app/layers/battle/Spawner.h"

#include "app/layers/battle/WarningLayer.h"
#include "app/sprites/Boss.h"
#include "app/sprites/WaveEnemy.h"
#include "app/tables/PowerFactors.h"
#include "app/tables/dataBoss.h"

namespace zenith {
namespace {

constexpr int kWarningZ = 50;

}  // namespace

Spawner::Spawner(MyApp& app, Battlefield& field, const rules::BattlePlan& plan,
                 std::function<void()> bossArrived)
    : app_(app),
      field_(field),
      bossArrived_(std::move(bossArrived)),
      levelconfig_(plan.script.waves),
      powerofplayer_(enemyBulletFactor(field.fighter.getPower(), plan.enemyPower)) {}

void Spawner::updateEnemy() {
  if (field_.isenemyover) return;
  const auto isDue = [this](const WaveSpawn& spawn) { return spawn.time == enemyshowtick_; };
  for (const WaveSpawn& spawn : wave().spawns) {
    if (!isDue(spawn)) continue;
    if (isBossId(spawn.enemyID)) {
      announceBoss(spawn);
    } else {
      admit(newEnemy(app_.display, spawn.enemyID, spawn.positionID, lifeFactor(), bulletFactor()));
    }
  }
  std::erase_if(levelconfig_[levelconfigindex_].spawns, isDue);
  ++enemyshowtick_;

  if (!isWaveOver()) return;
  enemyshowtick_ = 0;
  field_.isenemyover = ++levelconfigindex_ == levelconfig_.size();
}

void Spawner::announceBoss(const WaveSpawn& spawn) {
  // During the warning the boss's spawn is already erased and the boss isn't in the field yet.
  // Without this count, isWaveOver() could end the wave too early.
  ++bossesAnnounced_;
  field_.isbossentering = true;
  field_.root.after(WarningLayer::kSeconds, [this, spawn] {
    --bossesAnnounced_;
    field_.isbossentering = false;
    admit(newBoss(app_.display, spawn.enemyID, spawn.positionID, &field_.fighter, lifeFactor(),
                  bulletFactor()));
    bossArrived_();
  });
  field_.root.add(std::make_unique<WarningLayer>(app_), kWarningZ)
      .setPosition({0, app_.display.cy - WarningLayer::kDesignHeight / 2});
  app_.audioUtil.playBGMusic(GAME_SOUND.GAME_BOSS_BG, true);
}

void Spawner::admit(std::unique_ptr<Enemy> enemy) {
  ++enemycount_;
  field_.enemyLayer.add(std::move(enemy), enemycount_, enemycount_);
}

bool Spawner::isWaveOver() const {
  return wave().spawns.empty() && bossesAnnounced_ == 0 && field_.enemyLayer.childCount() == 0;
}

double Spawner::lifeFactor() const { return wave().hpFactor.value_or(1); }

double Spawner::bulletFactor() const {
  // With an hpFactor present, a bullet factor of 1.5 and a powerofplayer_ of 1.2 give 1.8. Without
  // one, both are ignored and the factor is 1.
  return wave().hpFactor ? wave().bulletAttackFactor.value_or(1) * powerofplayer_ : 1;
}

}  // namespace zenith
