/*
 * Checks who hurts whom in a battle, and when: waves, bosses, bullets, beams, bombs, shields,
 * pickups and the life bar. Most tests start a calm battle in which no wave enemy turns up, place
 * enemies and bullets by hand, and step to the exact tick at which something must change. A second
 * of play is 60 steps. The fighter shoots by itself, so tests that measure other damage clear its
 * bullets or move it aside first.
 */
#include "BattleTest.h"
#include "app/layers/battle/WarningLayer.h"
#include "app/sprites/SharedAnimations.h"
#include "app/sprites/WaveEnemy.h"
#include "app/tables/dataBoss.h"
#include "app/tables/datas/Enemys.h"
#include "engine/ui/ProgressBar.h"

namespace zenith {
namespace {

using testing::ElementsAre;

class CombatTest : public BattleTest {
 protected:
  // Stands where it is put, until the next step.
  Enemy& placeEnemy(Vec2 position, double hpFactor) {
    // The first enemy placed in a calm battle gets tag 100, the next 101. Bullets are matched to
    // their shooter by tag, so two enemies on the field must not share one.
    const int tag = 100 + field().enemyLayer.childCount();
    Enemy& enemy = field().enemyLayer.add(newEnemy(app().display, gunner(), 12, hpFactor, 0), tag, tag);
    enemy.setPosition(position);
    return enemy;
  }

  int pickupsOf(RewardKind kind) const {
    int count = 0;
    for (const Reward& pickup : field().pickups()) count += pickup.type() == kind;
    return count;
  }

  // Out of the way of the enemies and of what they drop.
  void hideInTheCorner() { drag({600, 400}, {0, 100}, 0); }
};

TEST_F(CombatTest, AWaveSpawnsByItsOwnClockOnceTheLastIsCleared) {
  const int id = gunner();
  // The first wave is frail enough for one bomb, while the second has a life factor of 1e9, which
  // tells its enemy apart below.
  start({waveOf({{12, 20, id}, {13, 20, id}}), waveOf({{12, 10, id}}, kTough)});
  waitForLiveEnemy();
  EXPECT_EQ(field().enemyLayer.childCount(), 2);
  EXPECT_EQ(firstEnemy().tag(), 2);

  tap(kBomb);
  step(2);  // They die in the first, and the second finds the wave over.
  // The second wave's spawn time is 10 on a clock that starts when the first is over. Ten steps
  // bring nothing, and the eleventh brings the enemy.
  step(10);
  EXPECT_EQ(field().enemyLayer.childCount(), 0);
  step();
  ASSERT_EQ(field().enemyLayer.childCount(), 1);
  EXPECT_EQ(firstEnemy().tag(), 4);
  EXPECT_GT(firstEnemy().hp(), dataEnemy::getEnemy(id)->hp * kTough / 2);
}

TEST_F(CombatTest, OnlyAWaveWithFactorsMindsTheFightersPower) {
  equipTheBest();  // So far above the enemy's power of 0 that their bullets are halved.
  // Each call fights a battle of its own and returns a plain number, so the two calls below can
  // run in either order.
  const auto firstShot = [&](const Wave& wave) {
    start({wave});
    fighter().standDown();  // Or it would shoot first.
    waitUntil([&] { return field().enemyBulletLayer.childCount() > 0; });
    return (*field().enemyBullets().begin()).attack();
  };
  const std::vector<WaveSpawn> spawns{{12, 300, gunner()}};
  // The factor of 6 is halved by the fighter's power, which leaves 3. The wave without factors is
  // not halved and counts as 1.
  EXPECT_DOUBLE_EQ(firstShot({.spawns = spawns, .hpFactor = 1, .bulletAttackFactor = 6}),
                   3 * firstShot({.spawns = spawns}));
}

TEST_F(CombatTest, ATwoFormBossFightsThroughBothForms) {
  equipTheBest();
  rules::DropAssignment drops;
  drops.of(R_HP_UP) = {{.enemy = 2, .count = 2}};
  // The boss is due at 10, but its warning holds it back for about four seconds. The gunner, due
  // 120 ticks later, arrives within that time and becomes number 1, so the drops set for enemy 2
  // fall to the boss.
  start({waveOf({{12, 10, kTwoFormBoss}, {12, 130, gunner()}}, 1)}, drops);
  hideInTheCorner();
  waitUntil([&] { return findNode<WarningLayer>(); });
  wait(3.9);
  EXPECT_EQ(field().playerBulletLayer.childCount(), 0) << "the fighter holds its fire during the warning";
  ASSERT_EQ(field().enemyLayer.childCount(), 1);
  // With the gunner gone, firstEnemy() can only be the boss.
  firstEnemy().burn();
  wait(0.2);
  EXPECT_FALSE(findNode<WarningLayer>());
  Enemy& boss = firstEnemy();
  EXPECT_EQ(appearanceOf(boss), 2) << "it counts from its arrival, not from its warning";

  // Ends the current form with one bullet worth exactly the life that is left. The boss must be
  // live and on the screen to be hit, and older pickups are removed so that the counts afterwards
  // are this form's alone.
  const auto endForm = [&] {
    waitUntil([&] { return boss.isLive() && Rect::of(app().display.size).contains(boss.getPos()); });
    field().pickupLayer.removeAllChildren();
    plantBullet(field().playerBulletLayer, boss.getPos(), boss.hp());
    step();
  };
  EXPECT_TRUE(has("ProgressBar_21") && !has("ProgressBar_21_2"));
  endForm();
  // The second form is the same object under the next id, so the reference stays good.
  EXPECT_EQ(boss.id(), kTwoFormBoss + 1);
  EXPECT_GE(pickupsOf(R_HP_UP), 2);
  EXPECT_TRUE(has("ProgressBar_21_2") && !has("ProgressBar_21"));
  EXPECT_EQ(text("Label_33"), "100%");

  waitUntil([&] { return field().enemyBulletLayer.childCount() > 0 && boss.isLive(); });
  endForm();
  EXPECT_GE(pickupsOf(R_HP_UP), 2);
  EXPECT_GE(pickupsOf(R_STAR1), dataBoss::dataRewardData(kTwoFormBoss + 1, R_STAR1));
  EXPECT_FALSE(has("Panel_7"));
  // Almost five seconds after the last form falls, the wave still does not count as over.
  wait(4.9);
  EXPECT_FALSE(field().isenemyover);
  waitFor(kWinScreen);
}

TEST_F(CombatTest, AKillFadesOnlyThatEnemysBullets) {
  start({endlessCalm()});
  const Enemy& victim = placeEnemy({100, 800}, kFrail);
  const Enemy& other = placeEnemy({540, 800}, kTough);
  Bullet& orphan = plantBullet(field().enemyBulletLayer, {100, 500}, 1);
  Bullet& stray = plantBullet(field().enemyBulletLayer, {540, 500}, 1);
  // A bullet carries its shooter's tag, which is how a kill finds the bullets it has to fade.
  orphan.setTag(victim.tag());
  stray.setTag(other.tag());
  const double lifeBefore = other.hp();
  plantBullet(field().playerBulletLayer, {100, 800}, 1);
  // Two hits in one step on an enemy that dies of the first must be heard as a single explosion.
  plantBullet(field().playerBulletLayer, {100, 800}, 1);
  plantBullet(field().playerBulletLayer, {540, 800}, 1024);
  step();
  EXPECT_EQ(timesHeard(GAME_SOUND.BOOM_EFFECT), 1);
  EXPECT_EQ(other.hp(), lifeBefore - 1024);
  EXPECT_EQ(orphan.state(), B_STATE_INVISIBLE);
  EXPECT_EQ(stray.state(), B_STATE_ACTIVE);
}

TEST_F(CombatTest, HomingBulletsTurnToTheFighterAndToTheNearestEnemy) {
  start({endlessCalm()});
  hideInTheCorner();
  const auto plantSeeker = [&](Node& layer) -> const Bullet& {
    const BulletModel model{.type = {.initRate = 1, .isSeek = true}, .look = hitAnimation(app().display)};
    Bullet& bullet = layer.add(createBullet(app().display, std::make_shared<BulletModel>(model)));
    bullet.setPosition({320, 500});
    return bullet;
  };
  const Bullet& ours = plantSeeker(field().playerBulletLayer);
  const Bullet& theirs = plantSeeker(field().enemyBulletLayer);
  Enemy& other = placeEnemy({320, 900}, kTough);
  step(28);
  other.setPosition({320, 880});  // Nearer to the bullet than the next, but farther from the fighter.
  placeEnemy({40, 800}, kTough);
  // The headings are worked out before the step, from the places by which the bullets will turn.
  const float toEnemy = engine::headingOf(Vec2{40, 800} - ours.position());
  const float toFighter = engine::headingOf(fighter().position() - theirs.position());
  step();
  // The target is the enemy nearest to the fighter, not to the bullet. From the bullet's start at
  // (320, 500) the other enemy is 380 away and this one about 410, yet this one is chosen.
  EXPECT_NEAR(ours.rotation(), toEnemy, 0.01);
  EXPECT_NEAR(theirs.rotation(), toFighter, 0.01);
}

TEST_F(CombatTest, RammingHurtsBothUnlessTheShieldIsUp) {
  profile().getEquipped(Slot::Armor).level = 20;
  start({endlessCalm()});
  field().playerBulletLayer.removeAllChildren();
  // The fighter's shots go upward, so an enemy below it can lose life only by the collision.
  const Vec2 behind = fighter().position() - Vec2{0, 30};
  Enemy& enemy = placeEnemy(behind, 1000);
  const double enemyLife = enemy.hp();
  step();
  EXPECT_LT(fighter().hp(), fighter().fullHp());
  EXPECT_LE(enemy.hp(), enemyLife - fighter().hp() * 0.1);

  enemy.setPosition({320, 900});
  // The collision leaves the fighter inactive for a while, and the shield is tried only once that
  // has passed.
  waitUntil([&] { return fighter().state() == P_STATE_ACTIVE; });
  tap(kShield);
  // A handle rather than a reference, because a killed enemy would be gone after the step.
  const Handle<Enemy> frail = placeEnemy(fighter().position() - Vec2{0, 100}, kFrail);
  field().playerBulletLayer.removeAllChildren();
  step();
  EXPECT_TRUE(frail);
}

TEST_F(CombatTest, ABeamHitsOnlyTheHighestEnemyInItsWay) {
  profile().getEquipped(Slot::Body).id = 4;
  start({endlessCalm()});
  ASSERT_EQ(fighter().laser().size(), 1);
  field().playerBulletLayer.removeAllChildren();
  const Enemy& high = placeEnemy({320, 850}, 1000);
  const Enemy& low = placeEnemy({320, 600}, 1000);
  // Both enemies have the same record and factor, so one figure serves as the full life of both.
  const double full = low.hp();
  step();
  EXPECT_EQ(low.hp(), full);
  EXPECT_LT(high.hp(), full);
  // The beam runs from the fighter to the lower edge of the higher enemy, straight through the one
  // at 600.
  EXPECT_EQ(fighter().laser()[0]->length(), high.getBox().y - fighter().position().y);
}

TEST_F(CombatTest, AnEnemyBeamHitsTheFighterUnderIt) {
  const auto lancer = std::ranges::find_if(datas::Enemys(), [](const auto& entry) {
    const EnemyRecord enemy = dataEnemy::getEnemy(entry.first).value();
    return !enemy.laser.empty() && enemy.trace.shape != TraceShape::Straight;
  });
  start({waveOf({{12, 0, lancer->first}}, kTough)});
  hideInTheCorner();
  const EnemyLaser& beam = *firstEnemy().laser().at(0);
  waitUntil([&] { return beam.isWarning(); });
  // During the warning the beam must do no harm, although the fighter follows right under it.
  // Bullets are cleared each round so that nothing else touches the fighter. The loop ends with
  // the step that ends the warning, and by then the beam must have struck.
  while (beam.isWarning()) {
    ASSERT_EQ(fighter().hp(), fighter().fullHp());
    field().enemyBulletLayer.removeAllChildren();
    steerToward({beam.getBox().centre().x, 40});
  }
  EXPECT_LT(fighter().hp(), fighter().fullHp());
  EXPECT_FALSE(beam.holdsOwner()) << "the touch cuts it";
}

TEST_F(CombatTest, ABombWorksForSixtyTicks) {
  start({endlessCalm()});
  hideInTheCorner();
  const Enemy& enemy = placeEnemy({600, 900}, 1e6);
  const double before = enemy.hp();
  const Bullet& bullet = plantBullet(field().enemyBulletLayer, {320, 500}, 1);
  tap(kBomb);
  step();
  EXPECT_EQ(bullet.state(), B_STATE_BURN);
  // One step and 29 more make 30 ticks. The second bomb falls here, and after another 29 the first
  // is in its 59th tick.
  step(29);
  tap(kBomb);
  step(29);
  // The burnt bullet has left the layer by now, so its reference must not be read any more.
  EXPECT_EQ(field().enemyBulletLayer.childCount(), 0);
  EXPECT_FALSE(field().isenemyshootable);
  step(2);
  EXPECT_TRUE(field().isenemyshootable) << "a second bomb does not extend the first";
  // The damage in units of one tick's attack. The margin of 0.9 lets neither 59 nor 61 ticks pass.
  EXPECT_NEAR((before - enemy.hp()) / fighter().bbAttack(), 60, 0.9);
  // Of three bombs two are spent, even though the second added no time.
  EXPECT_EQ(text("Button_1/Label_2"), "1");
}

TEST_F(CombatTest, TheButtonsShieldBurstsAfterNineSecondsAndClearsTheSky) {
  start({endlessCalm()});
  const Bullet& bullet = plantBullet(field().enemyBulletLayer, {50, 500}, 1);
  tap(kShield);
  // A hit worth the whole life, which the shield must swallow. Its step is the first of the 540
  // that make nine seconds.
  hurtFighter(1);
  step(539);
  EXPECT_EQ(bullet.state(), B_STATE_ACTIVE);
  step();
  EXPECT_EQ(bullet.state(), B_STATE_INVISIBLE);
  EXPECT_FALSE(field().isenemyshootable);
  step(60);
  EXPECT_TRUE(field().isenemyshootable);
  EXPECT_FALSE(fighter().isShielded());
  EXPECT_EQ(fighter().hp(), fighter().fullHp());
}

TEST_F(CombatTest, AWinLeavesNoBeamOrBurstingShieldOnTheScreen) {
  profile().getEquipped(Slot::Body).id = 4;
  // A wave without spawns is over at once. The win follows three seconds later, well within the
  // shield's nine, so it is the win that has to take the shield down.
  start({waveOf({})});
  tap(kShield);
  waitUntil([&] { return field().hasEnded(); });
  EXPECT_FALSE(fighter().isShielded());
  EXPECT_THAT(fighter().laser(), testing::IsEmpty());
}

TEST_F(CombatTest, PickupsCountAndADeathLeavesAFreshStart) {
  start({endlessCalm()});
  for (const RewardKind kind : {R_STAR1, R_STAR2, R_STAR3, R_WEAPON_UP2, R_WEAPON_UP1}) pickUp(kind);
  EXPECT_EQ(text("BitmapLabel_16"), "26");
  EXPECT_EQ(timesHeard(GAME_SOUND.LEVEL_UP_EFFECT), 2);
  EXPECT_FALSE(has("ProgressBar_19"));
  pickUp(R_WEAPON_UP1);
  step();
  EXPECT_EQ(timesHeard(GAME_SOUND.POWERFULL_EFFECT), 1);
  EXPECT_TRUE(has("ProgressBar_19"));

  // Lies in wait together with the hit from shootDown(), so both strike in the same step. The star
  // beside them must no longer count, and the total stays at 26.
  plantBullet(field().enemyBulletLayer, fighter().position(), 1e9);
  field().pickupLayer.add(createReward(app().display, fighter().position(), R_STAR3));
  shootDown();
  EXPECT_EQ(field().playergoal, 26);
  EXPECT_EQ(pickupsOf(R_PROTECT), 1);
  EXPECT_EQ(pickupsOf(R_WEAPON_UP1), 4);
  tap(kAccept);
  EXPECT_FALSE(has(kAccept)) << "two deadly hits are one death";
}

TEST_F(CombatTest, TheLifeBarRunsThroughItsBands) {
  start({endlessCalm()});
  const auto bands = [&] {
    const auto percent = [&](std::string_view bar) { return get<ui::ProgressBar>(bar).percent(); };
    return std::array{percent("ProgressBar_9_0"), percent("ProgressBar_9"), percent("ProgressBar_9_1")};
  };
  hurtFighter(0.99);
  // The bar falls by one percent a step. The hit's own step and these 23 make 24, which leaves 76;
  // at 75 the middle bar takes over, and at 30 the last.
  step(23);
  EXPECT_THAT(bands(), ElementsAre(0, 0, 76));
  step();
  EXPECT_THAT(bands(), ElementsAre(0, 75, 0));
  step(44);
  EXPECT_THAT(bands(), ElementsAre(0, 31, 0));
  step();
  EXPECT_THAT(bands(), ElementsAre(30, 0, 0));

  shootDown();
  tap(kAccept);
  step();
  // A revival fills the bar at once instead of letting it climb.
  EXPECT_THAT(bands(), ElementsAre(0, 0, 100));
}

}  // namespace
}  // namespace zenith
