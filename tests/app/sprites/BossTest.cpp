/*
 * Fights bosses step by step in an empty scene with a bare node as the fighter. A new boss is
 * unable to fight until its entry is over, so tests first wait for that, then hit it and read its
 * state, its beams and the recorded life reports. Bosses with two forms go through that wait
 * twice.
 */
#include "app/sprites/ActorTest.h"
#include "app/sprites/Boss.h"

namespace zenith {
namespace {

class BossTest : public ActorTest {
 protected:
  Boss& spawn(int id, double hpFactor = 1) { return layer.add(newBoss(display, id, 12, &fighter, hpFactor)); }
  int stepsUntilAble(const Boss& boss) {
    // The count includes the call that succeeds, hence the 1 taken off. A boss that never gets
    // able gives -2, which fails the comparisons.
    return ticksUntil([&] { return !boss.unable(); }) - 1;
  }
  // The two nodes below are the scene's other children.
  int explosions() { return scene().childCount() - 2; }

  Node& layer = scene().add(display.newNode());
  Node& fighter = scene().add(display.newNode());
};

TEST_F(BossTest, ATwoFormBossFightsThroughBothForms) {
  Boss& boss = spawn(110001, 2);
  EXPECT_GT(stepsUntilAble(boss), 60);
  EXPECT_EQ(heard[report::kFirstFormLife].front(), 100);
  boss.byHit(100);
  EXPECT_EQ(heard[report::kFirstFormLife].back(), 99);
  const Handle<> firstBeam = *boss.laser().at(0);
  const HitBox box = boss.getBox();

  // The excess damage is not carried over: the second form starts with the life in its own row,
  // without the factor 2.
  boss.byHit(1e6);
  EXPECT_EQ(boss.state(), E_STATE_INACTIVE);
  EXPECT_FALSE(boss.isRemove());
  EXPECT_EQ(explosions(), 0);
  EXPECT_EQ(boss.id(), 110002);
  EXPECT_EQ(boss.hp(), dataEnemy::getEnemy(110002)->hp);
  EXPECT_EQ(boss.getBox(), box);
  EXPECT_FALSE(firstBeam);
  EXPECT_EQ(boss.laser().size(), 1U);
  // The new form stays inactive until it is activated here, and then has an entry of its own.
  boss.setState(E_STATE_ACTIVE);
  EXPECT_GT(stepsUntilAble(boss), 60);
  EXPECT_EQ(heard[report::kSecondFormLife].front(), 100);

  boss.byHit(boss.hp());
  EXPECT_TRUE(boss.isRemove());
  EXPECT_TRUE(boss.laser().empty());
  EXPECT_EQ(heard[report::kSecondFormLife].back(), 0);
  EXPECT_EQ(explosions(), 26);
  // Repeated calls do not hasten the removal: the boss leaves its layer in the 300th step.
  play(299, [&] { boss.retire(); });
  EXPECT_EQ(layer.childCount(), 1);
  step();
  EXPECT_EQ(layer.childCount(), 0);
  wait(0.6);
  EXPECT_EQ(explosions(), 0);
}

TEST_F(BossTest, EveryFamilyMountsItsPartsAndAOneFormBossDiesAtOnce) {
  for (int family = 1; family <= 5; ++family) {
    for (const int code : {1, 2}) {
      Boss& boss = spawn(family * 100000 + code);
      EXPECT_GT(stepsUntilAble(boss), 60) << boss.id();
      boss.byHit(boss.hp());
      EXPECT_TRUE(boss.isRemove());
      // Being marked as removed leaves the node in its layer, so it is taken out here.
      boss.removeFromParent();
    }
  }
}

TEST_F(BossTest, TheSecondScorpiosGunsFollowTheFighterSlowly) {
  Boss& boss = spawn(100002);
  boss.setPosition({320, 700});
  stepsUntilAble(boss);
  const auto& gun = *findNode<engine::Skeleton>()->bone("w3");
  // The fighter is as far left of the gun as below it, so the heading from fighter to gun is 45.
  // At 0.4 degrees a step the gun needs many steps to get there.
  fighter.setPosition(gun.worldPosition() + Vec2{-400, -400});
  const float before = gun.extraRotation();
  step(10);
  EXPECT_NEAR(gun.extraRotation() - before, 4, 0.01);
  wait(3);
  const float aim = engine::headingOf(gun.worldPosition() - fighter.position());
  EXPECT_NEAR(gun.extraRotation(), aim, 0.5);
  EXPECT_NEAR(aim, 45, 3);
}

TEST_F(BossTest, TheLossOfAllPartsMakesItAbleEvenInAChangeOfForm) {
  Boss& boss = spawn(110001);
  stepsUntilAble(boss);
  fighter.removeFromParent();  // Parts with nobody to follow are given up.
  step(81);
  boss.byHit(boss.hp());
  // With no parts left to wait for, the change takes 10 steps instead of more than 60.
  EXPECT_EQ(stepsUntilAble(boss), 10);

  EXPECT_TRUE(boss.fire({}).empty());
  EXPECT_EQ(device.log.lines.back(), "self.state 2");
}

TEST_F(BossTest, APreviewNeverJoinsTheFight) {
  Boss& boss = layer.add(newBoss(display, 110001, 1, nullptr, 0, 0));
  boss.showPlay(1);
  wait(8);
  EXPECT_TRUE(boss.unable());
  EXPECT_EQ(heard[report::kFirstFormLife].back(), 0);
}

}  // namespace
}  // namespace zenith
