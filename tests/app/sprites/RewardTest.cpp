/*
 * Drives rewards tick by tick in a scene and checks where they are and when they are lost. The
 * fixture drops each reward at one fixed point and hands it a target before each tick, by default
 * one too far away to pull it. A gem falls out of play, a power-up bounces, and a near target
 * draws a gem in.
 */
#include "app/sprites/ActorTest.h"
#include "app/sprites/Reward.h"

namespace zenith {
namespace {

class RewardTest : public ActorTest {
 protected:
  Reward& drop(RewardKind kind) { return scene().add(createReward(display, {300, 600}, kind)); }
  void run(Reward& reward, int ticks, std::optional<Vec2> target = Vec2{5000, 0}) {
    play(ticks, [&] {
      reward.setTarget(target);
      reward.run();
    });
  }
};

TEST_F(RewardTest, AGemRisesThenFallsEverFasterAndIsLost) {
  Reward& gem = drop(R_STAR1);
  run(gem, 31);
  EXPECT_THAT(gem.position(), IsAt(300, 630));
  run(gem, 2);
  EXPECT_THAT(gem.position(), IsAt(300, 630 - 8.15 - 8.3));

  // The fall gains 0.15 a tick, so the remaining 613 units would take about 51 ticks; still being
  // free after 100 shows that the gem was halted.
  gem.setIsRun(false);
  run(gem, 100);
  EXPECT_EQ(gem.state(), R_STATE_FREE);
  gem.setIsRun(true);
  run(gem, 100);
  EXPECT_EQ(gem.state(), R_STATE_INACTIVE);
}

TEST_F(RewardTest, APowerUpBouncesOnTheScreenForEver) {
  Reward& shield = drop(R_PROTECT);
  run(shield, 31 + 315);
  // From 630 to 0 in 315 ticks is 2 a tick.
  EXPECT_EQ(shield.position().y, 0);
  run(shield, 11);
  EXPECT_EQ(shield.position().y, 20);
  run(shield, 3000);
  EXPECT_TRUE(Rect::of(display.size).contains(shield.position()));
}

TEST_F(RewardTest, ANearFighterPullsItInUntilItIsLetGo) {
  Reward& gem = drop(R_STAR2);
  run(gem, 1, Vec2{400, 600});
  EXPECT_THAT(gem.position(), IsAt(300, 600));
  run(gem, 2, Vec2{400, 600});
  EXPECT_THAT(gem.position(), IsAt(319, 600));
  run(gem, 2, std::nullopt);
  EXPECT_THAT(gem.position(), IsAt(319, 600 - 2 * 10.15));

  gem.hit();
  EXPECT_EQ(scene().childCount(), 0);
}

TEST_F(RewardTest, EveryKindHasBoundsAroundItsPosition) {
  for (const RewardKind kind : kRewardKinds) {
    const Rect bounds = drop(kind).bounds();
    EXPECT_THAT(bounds.centre(), IsAt(300, 600));
    EXPECT_GT(bounds.width, 20);
  }
  EXPECT_EQ(createReward(display, {}, RewardKind{}), nullptr);
}

}  // namespace
}  // namespace zenith
