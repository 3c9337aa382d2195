/*
 * Checks how touches steer the fighter, with and without a pause. Every test begins in a running
 * calm battle and compares the fighter's position with kStart plus the distance the finger
 * covered, so it is the finger's movement that counts and not the point it touches.
 */
#include "BattleTest.h"

namespace zenith {
namespace {

class SteeringTest : public BattleTest {
 protected:
  static constexpr Vec2 kStart{320, 240};

  SteeringTest() { start({endlessCalm()}); }
};

TEST_F(SteeringTest, TheFighterMovesWithTheFingerAndStopsShortOfTheEdges) {
  drag({100, 600}, {130, 650}, 0.2);
  EXPECT_NEAR(distance(fighter().position(), kStart + Vec2{30, 50}), 0, 0.01);
  drag({10, 150}, {630, 950}, 0.2);
  // The stops leave the same margin of 37.5 on all sides: 640 - 37.5 = 602.5 and 960 - 37.5 =
  // 922.5.
  EXPECT_EQ(fighter().position(), (Vec2{602.5f, 922.5f}));
  // One drag is not enough to reach the lower edge: it moves 790 down, and 922.5 - 790 is still
  // 132.5. The second one runs into the stop.
  for (int i = 0; i < 2; ++i) drag({630, 800}, {10, 10}, 0.2);
  EXPECT_EQ(fighter().position(), (Vec2{37.5f, 37.5f}));
}

TEST_F(SteeringTest, ASecondFingerChangesNothing) {
  stage().touchDown({1, {100, 500}});
  stage().touchDown({2, {105, 500}});
  stage().touchMove({2, {400, 700}});
  stage().touchUp({2, {105, 500}});
  stage().touchMove({1, {120, 500}});
  EXPECT_EQ(fighter().position(), kStart + (Vec2{20, 0}));
}

TEST_F(SteeringTest, ADragThroughAPauseNeverThrowsTheFighter) {
  stage().touchDown({1, {100, 500}});
  tap(kPause);
  // These 200 units are covered during the pause and must be forgotten. After the countdown the
  // drag goes on from here, so the move to 310 counts as 10.
  stage().touchMove({1, {300, 700}});
  tap(kResume);
  wait(3);
  stage().touchMove({1, {310, 700}});
  EXPECT_EQ(fighter().position(), kStart + (Vec2{10, 0}));

  // Lifting the finger far away moves nothing: the 10 from before and the 5 of the next drag make
  // 15.
  stage().touchUp({1, {600, 200}});
  drag({50, 400}, {55, 400}, 0);
  EXPECT_EQ(fighter().position(), kStart + (Vec2{15, 0}));
}

TEST_F(SteeringTest, AFingerLiftedInAPauseEndsItsDrag) {
  stage().touchDown({1, {100, 500}});
  tap(kPause);
  // The lift has to be noticed although the battle is paused, so that the next drag starts afresh
  // and contributes just its own 5 units.
  stage().touchUp({1, {600, 200}});
  tap(kResume);
  wait(3);
  drag({50, 400}, {55, 400}, 0);
  EXPECT_EQ(fighter().position(), kStart + (Vec2{5, 0}));
}

}  // namespace
}  // namespace zenith
