/*
 * Checks the demo that lets a fighter fire through its levels. A DemoCycle holds the level and its
 * timing apart from the demo, so a new demo given the same cycle carries on where the last one
 * stopped. The tests count steps between level changes and look at the fighter and the number of
 * bullets in flight.
 */
#include "app/layers/common/FiringDemo.h"

#include "app/sprites/ActorTest.h"
#include "app/sprites/Player.h"
#include "app/sprites/ShowcasePlayer.h"

namespace zenith {
namespace {

using testing::ElementsAre;

class FiringDemoTest : public ActorTest {
 protected:
  FiringDemo& addDemo(std::unique_ptr<Fighter> fighter) {
    return scene().add(std::make_unique<FiringDemo>(display, std::move(fighter), display.centre));
  }

  // The steps at which the cycle's level changes.
  std::vector<int> changes(const DemoCycle& cycle, int steps) {
    // Counting starts at 1 with the call, so a change during the first step is reported as 1 and
    // earlier steps must be added by hand.
    std::vector<int> found;
    for (int count = 1; count <= steps; ++count) {
      const int before = cycle.level();
      step();
      if (cycle.level() != before) found.push_back(count);
    }
    return found;
  }
};

TEST_F(FiringDemoTest, GoesThroughItsLevelsOnTimeAndCarriesOnWithANewFighter) {
  DemoCycle cycle;
  FiringDemo& first = addDemo(createPlayer(display, profile()));
  first.start(cycle);
  step(30);
  EXPECT_EQ(first.bulletCount(), 0);
  // With the 30 steps above, level one lasts 180 steps. Three levels of 150 follow, then a last
  // stage of 300 before the cycle begins again.
  EXPECT_THAT(changes(cycle, 900), ElementsAre(150, 300, 450, 600, 900));
  EXPECT_GT(first.bulletCount(), 0);

  step(200);
  first.removeFromParent();
  FiringDemo& second = addDemo(createPlayer(display, profile()));
  second.start(cycle);
  // Of the 200 steps, 180 finish level one, so the cycle is 20 steps into level two. The next
  // change is therefore 150 - 20 = 130 steps away.
  EXPECT_EQ(second.fighter().getLevel(), 2);
  EXPECT_THAT(changes(cycle, 430), ElementsAre(130, 280, 430));
  EXPECT_TRUE(second.fighter().isPowerful());
}

TEST_F(FiringDemoTest, ARestartGivesLevelOneAtOnceAndBulletsEndInTheDemosOwnCoordinates) {
  DemoCycle cycle(2);
  FiringDemo& demo = addDemo(showPlayer(display, 1));
  // Far off to the side, so that bullets judged by scene coordinates would not end where they
  // should. The bounds on their number below show that some stay and that they do not pile up.
  demo.setPosition({5000, 0});
  demo.fighter().setLevel(3);
  scene().setUpdate([&] { demo.run(cycle); });
  cycle.restart();
  step();
  EXPECT_EQ(demo.fighter().getLevel(), 1);
  // A cycle of 2 changes level every 2 * 60 = 120 steps, while the last stage still lasts 300.
  EXPECT_THAT(changes(cycle, 780), ElementsAre(120, 240, 360, 480, 780));
  step(180);
  EXPECT_THAT(demo.bulletCount(), testing::AllOf(testing::Gt(2), testing::Lt(30)));
}

}  // namespace
}  // namespace zenith
