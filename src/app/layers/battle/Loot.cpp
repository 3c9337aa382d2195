/*
 * Turns a dead enemy, or the fighter, into pick-ups in `pickupLayer`. An enemy can leave three
 * lots: a boss's gems once its last form is gone, the counts held in `listofenemyinfos_`, and the
 * drops it carries with a chance of their own.
 */
#include "app/layers/battle/Loot.h"

#include "app/layers/battle/Spawner.h"
#include "app/tables/dataBoss.h"

namespace zenith {

void Loot::dropFrom(const Enemy& enemy) {
  const Vec2 centre = enemy.getPos();
  if (enemy.isBoss() && enemy.isRemove()) blowBossReward(centre, enemy.id());
  for (const RewardKind kind : kRewardKinds) {
    scatter(centre, kind, listofenemyinfos_.countFor(appearanceOf(enemy), kind));
  }
  for (const EnemyDrop& drop : enemy.leave()) {
    // With a probability of 0.25, a draw of 0.2 leaves the reward and a draw of 0.25 does not.
    if (field_.display.stage.random().fraction() < drop.rewardProbability) scatter(centre, drop.rewardID);
  }
}

void Loot::dropFromFighter() {
  scatter(field_.fighter.position(), R_PROTECT);
  scatter(field_.fighter.position(), R_WEAPON_UP1, 4);
}

void Loot::blowBossReward(Vec2 centre, int bossId) {
  for (const RewardKind kind : {R_STAR1, R_STAR2, R_STAR3}) {
    const int count = dataBoss::dataRewardData(bossId, kind).value();
    for (int number = 1; number <= count; ++number) throwGem(centre, kind, number);
  }
}

// The gems of a kind leap out one after the other; all that are left go together after three seconds.
void Loot::throwGem(Vec2 centre, RewardKind kind, int number) {
  constexpr float kLeapSeconds = 0.5f;
  const Vec2 start = centre + Vec2{20 - draw(0, 40), 20 - draw(0, 40)};
  // Gem 4 waits 0.8 seconds and gem 15 or later 3, plus 0.01 to 0.1 at random.
  const float wait = std::min(0.2f * static_cast<float>(number), 3.f) + 0.01f * draw(1, 10);
  const Vec2 leap{200 - draw(0, 400), 0};

  // Earlier gems get the higher z, so the first lies in front at 99.
  Reward& gem = field_.pickupLayer.add(createReward(field_.display, start, kind), 100 - number);
  gem.setIsRun(false);
  gem.setScale(0);
  gem.runAction(act::sequence({act::delay(wait), act::scaleTo(0, 0.5f),
                               act::together({act::jumpBy(kLeapSeconds, leap, 100),
                                              act::scaleTo(kLeapSeconds, Reward::scaleOf(kind))}),
                               act::call([&gem] { gem.setIsRun(true); })}));
}

void Loot::scatter(Vec2 centre, RewardKind kind, int count) {
  // A count of zero adds nothing, so `dropFrom` can go through all kinds without a check.
  for (int i = 0; i < count; ++i) {
    const Vec2 direction = engine::along(draw(0, 360));
    field_.pickupLayer.add(createReward(field_.display, centre + direction * draw(0, 100), kind));
  }
}

float Loot::draw(int low, int high) {
  return static_cast<float>(field_.display.stage.random().between(low, high));
}

}  // namespace zenith
