/*
 * Tests enemies in two layers. The path tests run EnemyPath alone: trail() feeds each position
 * back in and collects the points until the path ends or the ticks run out. The enemy tests put a
 * WaveEnemy in the scene and call run(), fire() or a beam's update() by hand, so movement and beam
 * timing advance separately. A beam holds its owner still from its warning until it goes out or is
 * cut. The last test builds the enemies that the campaign's waves name.
 */
#include <set>
#include <span>

#include "app/sprites/ActorTest.h"
#include "app/sprites/WaveEnemy.h"
#include "app/tables/dataLevel.h"
#include "engine/ui/ProgressBar.h"

namespace zenith {
namespace {

using testing::ElementsAre;

constexpr Size kScreen{640, 960};
constexpr int kTopHalf = 17;

// The row is the base part of the record. The fixed texture gives enemies built from it a picture
// to show.
EnemyRecord recordOf(const EnemyRow& row, const EnemyTrace& trace) {
  EnemyRecord record{row};
  record.texture.texture = "x14";
  record.trace = trace;
  return record;
}

// The start and the position after each tick, until the path ends.
std::vector<Vec2> trail(const EnemyRow& row, const EnemyTrace& trace, Vec2 start, int ticks) {
  EnemyPath path(recordOf(row, trace), start, kScreen);
  std::vector<Vec2> points{start};
  // The start counts as a point, so points[i] is the position after i ticks and the result holds
  // at most ticks + 1 points.
  while (std::ssize(points) <= ticks) {
    const auto next = path.advance(points.back());
    if (!next) break;
    points.push_back(*next);
  }
  return points;
}

// The speed falls by 17/36 a tick, but only from the third step on. Step n is 18 - (n - 2) *
// 17/36, which reaches the cruising speed of 1 at step 38.
TEST(EnemyPathTest, TheEntrySpeedRampsToTheCruisingSpeedOneTickLate) {
  const auto points = trail({.rate = 1, .initRate = 18, .initTime = 36}, {.angle = 90}, {}, 40);
  const auto stepOf = [&](int tick) { return points.at(tick).x - points.at(tick - 1).x; };
  EXPECT_NEAR(stepOf(1), 18, 1e-3);
  EXPECT_NEAR(stepOf(2), 18, 1e-3);
  EXPECT_NEAR(stepOf(3), 18 - 17. / 36, 1e-3);
  EXPECT_NEAR(stepOf(38), 1, 1e-3);
  EXPECT_NEAR(stepOf(40), 1, 1e-3);
}

// A point 200 beyond the right edge, at 840, does not end the path. The first one past the margin
// is still returned, and the call after it gives nothing. Upwards the points are 1000, 1100 and
// 1200, so 240 beyond the top is too far.
TEST(EnemyPathTest, AStraightPathEndsOnlyBeyondTheMargin) {
  EXPECT_THAT(trail({.rate = 520}, {.angle = 90}, {-200, 500}, 9),
              ElementsAre(IsAt(-200, 500), IsAt(320, 500), IsAt(840, 500), IsAt(1360, 500)));
  EXPECT_EQ(trail({.rate = 100}, {.angle = 0}, {0, 1000}, 9).size(), 3U);
}

TEST(EnemyPathTest, ALoopEntersByTheCentreAndThenGoesRoundItsCorners) {
  // In a region y1 is the upper edge and y2 the lower one.
  const PathRegion r = dataEnemy::getRegion(kTopHalf, kScreen).value();
  const Vec2 centre{(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
  const float left = r.x1 + 100, right = r.x2 - 100, top = r.y1 - 100, bottom = r.y2 + 100;
  using enum TraceShape;
  const struct {
    EnemyTrace trace;
    std::vector<Vec2> turns;
  } cases[] = {
      {{.shape = Rectangle, .distance = 100},
       {centre, {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}},
      {{.shape = Triangle, .distance = 100},
       {centre, {centre.x, top}, {right, bottom}, {left, bottom}, {centre.x, top}}},
      {{.shape = InvertedTriangle, .distance = 100},
       {centre, {left, top}, {right, top}, {centre.x, bottom}, {left, top}}},
  };
  for (const auto& [trace, expected] : cases) {
    const auto points = trail({.rate = 2, .regionID = kTopHalf}, trace, {-100, 800}, 2000);
    std::vector<Vec2> turns;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      // On a straight stretch successive steps are equal, so a difference between them marks a
      // corner. Steps are 2 long and may not land on the corner itself, which the tolerance of 3
      // below allows for.
      if (distance(points[i] - points[i - 1], points[i + 1] - points[i]) > 0.1f) turns.push_back(points[i]);
    }
    // Stops the test here if there are too few turns, since the loop below indexes by the expected
    // ones.
    ASSERT_GE(turns.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_LT(distance(turns[i], expected[i]), 3) << i;
  }

  // An inset of more than half the height leaves a level line, with corners that coincide.
  const auto beat =
      trail({.rate = 1, .regionID = kTopHalf}, {.shape = Rectangle, .distance = 300}, centre, 500);
  // The insets from top and bottom would cross, so both collapse to the middle height of 720.
  // Sideways a line from about 300 to 340 is left, checked with one unit of slack.
  for (const Vec2 point : beat) EXPECT_TRUE((Rect{299, 719, 42, 2}.contains(point)));
  EXPECT_GT(std::ranges::max(beat, {}, &Vec2::x).x, 337);
}

TEST(EnemyPathTest, ABouncingEnemyIsPutInItsRegionAndStaysThere) {
  const PathRegion r = dataEnemy::getRegion(kTopHalf, kScreen).value();
  const auto points =
      trail({.rate = 5, .regionID = kTopHalf}, {.shape = TraceShape::Bounce}, {-100, 600}, 900);
  int timesAtLeft = 0;
  // The start lies outside the region and is skipped. The first tick must already bring the enemy
  // in.
  for (const Vec2 point : std::span(points).subspan(1)) {
    EXPECT_TRUE(point.x >= r.x1 && point.x <= r.x2 && point.y >= r.y2 && point.y <= r.y1);
    // Exact equality works because a bounce puts the enemy on the edge itself, not just near it.
    timesAtLeft += point.x == r.x1;
  }
  EXPECT_GE(timesAtLeft, 3);
  EXPECT_EQ(std::ranges::max(points, {}, &Vec2::x).x, r.x2);
}

class EnemyTest : public ActorTest {
 protected:
  WaveEnemy& spawn(const EnemyRecord& record, double hpFactor = 1, double bulletFactor = 1) {
    return scene().add(std::make_unique<WaveEnemy>(display, record, 12, hpFactor, bulletFactor));
  }

  // An enemy with one beam, whose 400, 200 and 90 are the numbers of updates that the tests below
  // count.
  WaveEnemy& spawnLancer() {
    EnemyRecord record = recordOf({.rate = 1, .regionID = kTopHalf}, {.shape = TraceShape::Triangle});
    record.laser = {
        {.scaleX = 0.5f, .x = 20, .y = -25, .firstShootTime = 400, .shootFrequence = 200, .delay = 90}};
    return spawn(record);
  }

  // Updates the beam alone. Its owner moves only where a test calls run().
  int updatesUntil(EnemyLaser& beam, const std::function<bool()>& condition) {
    return ticksUntil([&] {
      beam.update();
      return condition();
    });
  }
};

TEST_F(EnemyTest, TakesTheWavesFactorsShowsItsLifeAndDiesOnce) {
  EnemyRecord record = recordOf({.hp = 100, .scale = 0.5f}, {.angle = 180});
  record.weapon = {{.bulletType = {.texture = "eb_orb_red", .attack = 10}}};
  WaveEnemy& enemy = spawn(record, 2, 1.5);
  // The box is smaller than the picture: at a scale of 0.5 it takes 0.4 of the full size, which is
  // 80 percent of what is drawn.
  EXPECT_EQ(enemy.getBox(), Rect::around(enemy.getPos(), display.newSpriteFrame("x14.png")->size * 0.4f));
  // A launcher first shoots on its second call, so this one returns nothing of use.
  enemy.fire({});
  EXPECT_EQ(enemy.fire({}).at(0)->attack(), 15);
  EXPECT_FALSE(findNode<ui::ProgressBar>());

  enemy.byHit(50);
  // The factor 2 makes the life 200, and 150 of it is left. The bar did not exist before the first
  // hit.
  EXPECT_EQ(findNode<ui::ProgressBar>()->percent(), 75);

  enemy.byHit(150);
  // A hit on a dead enemy must change nothing; a second death would show as a second explosion
  // below.
  enemy.byHit(1);
  EXPECT_EQ(enemy.state(), E_STATE_INACTIVE);
  EXPECT_TRUE(enemy.isRemove());
  EXPECT_FALSE(findNode<ui::ProgressBar>());
  EXPECT_TRUE(enemy.fire({}).empty());
  enemy.retire();
  EXPECT_EQ(scene().childCount(), 1);  // One explosion.
  wait(0.6);
  EXPECT_EQ(scene().childCount(), 0);
}

TEST_F(EnemyTest, FliesNoseFirstOnAStraightPathAndIsGoneAtItsEnd) {
  WaveEnemy& enemy = spawn(recordOf({.rate = 50}, {.angle = 135}));
  // The picture's nose points down, so the sprite's own downward direction must match the
  // direction of flight.
  const Vec2 nose = findNode<Sprite>()->toWorld().applyToVector({0, -1});
  EXPECT_THAT(nose * 50, IsAt(enemy.velocity().x, enemy.velocity().y));
  // 40 runs of 50 cover 2000 units, enough to leave the screen from anywhere on it.
  play(40, [&] { enemy.run(); });
  EXPECT_TRUE(enemy.isRemove());
  EXPECT_EQ(scene().childCount(), 1);  // No explosion.
}

TEST_F(EnemyTest, ABeamWarnsFiresAndRestsWhileItsOwnerStandsStill) {
  WaveEnemy& enemy = spawnLancer();
  EnemyLaser& beam = *enemy.laser().at(0);
  const Vec2 start = enemy.getPos();
  // The 400 updates of the first wait have to pass before the warning comes. It lasts 120 updates,
  // the beam 90, and the next rest 200.
  EXPECT_EQ(updatesUntil(beam, [&] { return beam.isWarning(); }), 401);
  enemy.run();
  EXPECT_EQ(updatesUntil(beam, [&] { return beam.isOn(); }), 120);
  enemy.run();
  EXPECT_EQ(enemy.getPos(), start);
  EXPECT_EQ(updatesUntil(beam, [&] { return !beam.isOn(); }), 90);
  enemy.run();
  // The owner is let go as soon as the beam is out.
  EXPECT_NE(enemy.getPos(), start);
  EXPECT_EQ(updatesUntil(beam, [&] { return beam.isWarning(); }), 200);
}

TEST_F(EnemyTest, ABeamsBoxIsTheMiddleHalfOfItsPicture) {
  EnemyLaser& beam = *spawnLancer().laser().at(0);
  const Rect drawn = (*beam.children().begin()).worldBounds();
  EXPECT_THAT(beam.getBox().centre(), IsAt(drawn.centre().x, drawn.centre().y));
  EXPECT_NEAR(beam.getBox().width, drawn.width / 2, 0.01);
  EXPECT_NEAR(beam.getBox().height, drawn.height, 0.01);
}

TEST_F(EnemyTest, ACutBeamFreesItsOwnerGoesOutInASecondAndKeepsItsRhythm) {
  WaveEnemy& enemy = spawnLancer();
  EnemyLaser& beam = *enemy.laser().at(0);
  updatesUntil(beam, [&] { return beam.isOn(); });
  beam.byHit();
  EXPECT_FALSE(enemy.isHeldStill());
  // A cut beam still counts as on for 59 updates and goes out with the 60th, although its owner is
  // already free.
  play(59, [&] { beam.update(); });
  EXPECT_TRUE(beam.isOn());
  play(1, [&] { beam.update(); });
  EXPECT_FALSE(beam.isOn());
  // The cut does not move the cycle. Of the 90 updates of fire and 200 of rest, 60 went by while
  // the beam died down, which leaves 230.
  EXPECT_EQ(updatesUntil(beam, [&] { return beam.isWarning(); }), 90 + 200 - 60);

  // Hits during a warning call it off and free the owner. The beam then needs longer than a plain
  // warning of 120 updates to come on.
  play(60, [&] { beam.byHit(); });
  EXPECT_FALSE(beam.isWarning() || enemy.isHeldStill());
  EXPECT_GT(updatesUntil(beam, [&] { return beam.isOn(); }), 120);
}

TEST_F(EnemyTest, EveryEnemyOfTheCampaignHasItsPictures) {
  // Enemies recur from wave to wave; the set builds each kind once.
  std::set<int> ids;
  for (int level = 1; level <= dataLevel::getLevelCnt(); ++level) {
    const LevelScript script = dataLevel::getLevel(level).value();
    for (const Wave& wave : script.waves) {
      for (const WaveSpawn& spawn : wave.spawns) ids.insert(spawn.enemyID);
    }
  }
  for (const int id : ids) {
    const auto enemy = newEnemy(display, id, 12);
    // Ten seconds' worth of calls, so that launchers with a late first shot also get to create
    // their bullets.
    for (int tick = 0; tick < 600; ++tick) enemy->fire({});
    EXPECT_GT(enemy->getBox().width, 0) << id;
  }
}

}  // namespace
}  // namespace zenith
