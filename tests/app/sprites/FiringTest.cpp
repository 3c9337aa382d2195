/*
 * Follows a shot from its launcher to its end. The timer decides on which calls a launcher shoots,
 * the formation gives the places of its bullets, and WeaponList joins the two and hands the
 * bullets to the caller. From then on a bullet is moved by calls of run() and belongs to the
 * scene, so the tests watch it through a handle that turns false once it is gone. The scene must
 * step between runs for a finished bullet to leave.
 */
#include "app/sprites/ActorTest.h"
#include "app/sprites/Formation.h"
#include "app/sprites/WeaponList.h"

namespace zenith {
namespace {

using testing::ElementsAre;
using testing::Field;

auto At(double x, double y) { return Field(&Placement::position, IsAt(x, y)); }

// A frequency of f means a shot every f + 1 calls: with 6 the shots come on 2, 9, 16 and 23. A
// pause of p after a burst puts p + 2 calls between its last shot and the next: with 60, from 9 to
// 71. A time already past the first shot's, as 9 is past 2, never shoots.
TEST(ShotTimerTest, ShootsOnTheCallsThatItsRowGives) {
  const struct {
    Launcher launcher;
    int calls;
    std::vector<int> shots;
  } cases[] = {
      {{.shootFrequence = 6}, 25, {2, 9, 16, 23}},
      {{.shootFrequence = 0}, 4, {2, 3, 4}},
      {{.time = 0, .shootFrequence = 6}, 16, {8, 15}},
      {{.time = 9, .shootFirstTime = 2, .shootFrequence = 6}, 500, {}},
      {{.shootFrequence = 6, .burst = Burst{2, 60}}, 150, {2, 9, 71, 78, 140, 147}},
      {{.shootFirstTime = 480, .shootFrequence = 27, .burst = Burst{3, 480}},
       1050,
       {482, 510, 538, 1020, 1048}},
  };
  for (const auto& [launcher, calls, expected] : cases) {
    ShotTimer timer(launcher);
    std::vector<int> shots;
    for (int call = 1; call <= calls; ++call) {
      if (timer.tick()) shots.push_back(call);
    }
    EXPECT_EQ(shots, expected);
  }
}

TEST(FormationTest, LaysOutEachShape) {
  using enum FormationShape;
  engine::Random random;
  const auto places = [&](const BulletQueue& queue, float heading) {
    return layOut(queue, {}, heading, random);
  };

  // The first bullet is `distance` ahead of the muzzle, the others follow at the interval.
  EXPECT_THAT(places({.shape = LineAlong, .quantity = 2, .interval = 10, .distance = 5}, 90),
              ElementsAre(At(5, 0), At(15, 0)));
  // A line across is centred on the muzzle and starts on the right of the heading.
  EXPECT_THAT(places({.shape = LineAcross, .quantity = 3, .interval = 10}, 0),
              ElementsAre(At(10, 0), At(0, 0), At(-10, 0)));
  EXPECT_THAT(places({.shape = LineAcross, .quantity = 2, .interval = 10}, 90),
              ElementsAre(At(0, -5), At(0, 5)));
  // Rings lie at each multiple of the interval within the radius: 10 and 20 fit into 29, 30 does
  // not. The angle is the whole spread, half to each side.
  EXPECT_THAT(places({.shape = Fan, .quantity = 2, .interval = 10, .angle = 180, .radius = 29}, 0),
              ElementsAre(At(-10, 0), At(10, 0), At(-20, 0), At(20, 0)));
  // A single bullet goes along the heading, not to an edge of the spread.
  EXPECT_THAT(places({.shape = Fan, .interval = 10, .angle = 60, .radius = 10}, 180),
              ElementsAre(At(0, -10)));
  // Without an interval there are no rings, hence no bullets.
  EXPECT_THAT(places({.shape = Fan, .quantity = 3, .radius = 10}, 0), testing::IsEmpty());
  // The circle begins at the muzzle and has its centre one radius ahead, at (0, 10).
  EXPECT_THAT(places({.shape = Circle, .quantity = 4, .radius = 10}, 0),
              ElementsAre(At(0, 0), At(-10, 10), At(0, 20), At(10, 10)));

  const auto cloud = places({.shape = Scatter, .quantity = 50, .radius = 30}, 180);
  ASSERT_EQ(cloud.size(), 50U);
  // The cloud too is centred one radius ahead, which is downwards for a heading of 180.
  for (const Placement& place : cloud) EXPECT_LE(distance(place.position, {0, -30}), 30.01f);
  EXPECT_NE(cloud[0].position, cloud[1].position);
}

class FiringTest : public ActorTest {
 protected:
  static constexpr Vec2 kShooter{300, 300};

  WeaponList listOf(Launcher launcher, const BulletTraits& traits = {}) {
    launcher.bulletType.texture = "jt11";
    return {display, {launcher}, GAME_IMAGE.PLAYER_BULLET_FILE, traits};
  }

  // The bullets of the launcher's first shot, in the scene.
  std::vector<Handle<Bullet>> shoot(const Launcher& launcher, const BulletTraits& traits = {},
                                    std::optional<Vec2> target = {}) {
    WeaponList list = listOf(launcher, traits);
    // The timer never shoots on its first call, so this result is dropped and the next call gives
    // the first shot.
    list.fire(kShooter, target);
    std::vector<Handle<Bullet>> bullets;
    // The scene takes ownership, so the bullets outlive the list, which ends with this function.
    for (auto& bullet : list.fire(kShooter, target)) bullets.emplace_back(scene().add(std::move(bullet)));
    return bullets;
  }

  Bullet& shootOne(const BulletType& type) { return *shoot({.bulletType = type}).at(0).get(); }
};

TEST_F(FiringTest, ABurstHoldsItsShooterFromItsFirstShotToItsLast) {
  const auto waits = [&](const Launcher& launcher) {
    WeaponList list = listOf(launcher);
    std::string counts;
    play(9, [&] {
      list.fire(kShooter, {});
      counts += std::to_string(list.shootWait());
    });
    return counts;
  };
  // The shots fall on calls 2, 4 and 6. The hold begins with the first and is already over on the
  // call of the last; the 1 at the end is the next burst, on call 9.
  EXPECT_EQ(waits({.shootFrequence = 1, .burst = Burst{3, 1}, .shootWait = true}), "011110001");
  EXPECT_EQ(waits({.shootFrequence = 1, .burst = Burst{1, 1}, .shootWait = true}), "000000000");
  EXPECT_EQ(waits({.shootFrequence = 1, .burst = Burst{3, 1}}), "000000000");
}

TEST_F(FiringTest, ALockingLauncherAimsFromItsMuzzleWhenThereIsATarget) {
  const Launcher launcher{.y = 50, .angle = 180, .isLock = true, .bulletType = {.initRate = 2}};
  // The target is level with the muzzle at (300, 350), so the bullet goes straight left. Aimed
  // from the shooter at (300, 300), it would climb.
  EXPECT_THAT(shoot(launcher, {}, Vec2{0, 350})[0]->run().value(), IsAt(298, 350));
  EXPECT_THAT(shoot(launcher)[0]->run().value(), IsAt(300, 348));
}

TEST_F(FiringTest, BulletsWaitThenFlyTogetherThenSpread) {
  const auto bullets =
      shoot({.bulletQueue =
                 {.shape = FormationShape::Fan, .quantity = 2, .interval = 10, .angle = 180, .radius = 10},
             .isDisperse = true,
             .disperseDelay = 30,
             .bulletType = {.initRate = 1, .delay = 10}});
  Bullet& left = *bullets[0].get();
  // The delay keeps both bullets in place for 10 runs. For the next 30 they fly up side by side,
  // and only then does each turn to its own direction in the fan.
  play(10, [&] { EXPECT_FALSE(left.run()); });
  play(30, [&] { left.run(); });
  EXPECT_THAT(left.position(), IsAt(290, 330));
  EXPECT_THAT(left.run().value(), IsAt(289, 330));
  EXPECT_EQ(left.rotation(), -90);
}

TEST_F(FiringTest, SpeedChangesUntilItPassesTheRateAndAWobbleComesFullCircle) {
  Bullet& faster = shootOne({.initRate = 1, .rate = 4, .acc = 2});
  Bullet& slower = shootOne({.initRate = 6, .rate = 2, .acc = -2});
  Bullet& wobbly = shootOne({.bulletTrace = BulletTrace{3, 2}});
  play(4, [&] {
    faster.run();
    slower.run();
  });
  // The speed is changed before each move and goes on changing until it reaches or passes the
  // rate. From 1 by 2 it gives 3, 5, 5, 5, past the rate of 4.
  EXPECT_THAT(faster.position(), IsAt(300, 300 + 3 + 5 + 5 + 5));
  EXPECT_THAT(slower.position(), IsAt(300, 300 + 4 + 2 + 2 + 2));
  EXPECT_THAT(wobbly.run().value(), IsAt(300, 302));
  // With the run above that makes 72, after which the wobble is back where it began.
  play(71, [&] { wobbly.run(); });
  EXPECT_THAT(wobbly.position(), IsAt(300, 300));
}

TEST_F(FiringTest, AnUprightRocketTurnsUpwardTenTicksAfterItSpreads) {
  const auto rocket = shoot({.angle = 90, .bulletType = {.rate = 99, .acc = 1}}, {.angle2up = true})[0];
  play(10, [&] { rocket->run(); });
  // Speeds of 1 to 10 add up to 55. The eleventh move, of 11, goes upwards.
  EXPECT_THAT(rocket->position(), IsAt(355, 300));
  EXPECT_EQ(rocket->rotation(), 0);
  EXPECT_THAT(rocket->run().value(), IsAt(355, 311));
}

TEST_F(FiringTest, AHomingBulletTurnsOnEveryTwentyFirstCallAfterItsEighthTick) {
  Bullet& bullet = shootOne({.initRate = 1, .isSeek = true});
  const auto ticksToTurnTo = [&](Vec2 target) {
    // The rotation is captured once, when the count starts, so the first change ends it.
    return ticksUntil([&, before = bullet.rotation()] {
      bullet.setTarget(target);
      bullet.run();
      return bullet.rotation() != before;
    });
  };
  // At speed 1 the bullet has risen 28 by the turn in tick 29. That makes it level with the target
  // at 328, hence the heading of exactly 90.
  EXPECT_EQ(ticksToTurnTo({600, 328}), 8 + 21);
  EXPECT_NEAR(bullet.rotation(), 90, 0.01);
  EXPECT_EQ(ticksToTurnTo({0, 0}), 21);
}

TEST_F(FiringTest, DamageIsTheListsTimesItsFactorAndSkillsRollForEachBullet) {
  const Launcher volley{.bulletQueue = {.quantity = 1000}, .bulletType = {.attack = 7}};
  EXPECT_EQ(shoot(volley, {.bulletAttackFactor = 3})[0]->attack(), 21);

  const SkillSetting crit{.family = SkillFamily::Crit, .parameter1 = 0.25, .parameter2 = 2};
  std::map<double, int> countByDamage;
  // The attack of 10 in the traits replaces the 7 of the bullet's type. A critical hit doubles it,
  // and both values must occur, as one roll for the whole volley would give just one.
  for (const auto& bullet : shoot(volley, {.attack = 10, .skill = crit})) ++countByDamage[bullet->attack()];
  EXPECT_NEAR(countByDamage[20], 250, 50);
  EXPECT_EQ(countByDamage[10] + countByDamage[20], 1000);

  int spared = 0;
  for (const auto& bullet :
       shoot(volley, {.skill = SkillSetting{.family = SkillFamily::Bounce, .parameter1 = 0.2}})) {
    const bool bounced = bullet->byHit();
    EXPECT_EQ(bullet->state(), bounced ? B_STATE_ACTIVE : B_STATE_BURN);
    spared += bounced;
  }
  EXPECT_NEAR(spared, 200, 50);
}

TEST_F(FiringTest, ABulletLeavesItsLayerOffScreenOrAfterItBurstsOrFades) {
  const auto lifeOf = [&](const Handle<Bullet>& bullet) {
    return ticksUntil([&] {
      if (bullet) bullet->run();
      return !bullet;
    });
  };
  // The runs reach 630, 960 and 1290. The edge at 960 does not count as outside, so the bullet
  // goes on the third run and the fourth call finds the handle empty.
  EXPECT_EQ(lifeOf(shootOne({.initRate = 330})), 4);  // The edge itself is inside.

  Bullet& faded = shootOne({});
  faded.invisible();
  // Burning does not cut short a fade that has begun: it keeps its own, longer time.
  faded.burn();
  EXPECT_EQ(lifeOf(faded), 13);

  Bullet& burst = shootOne({.initRate = 5});
  burst.byHit();
  // A bursting bullet no longer moves, whatever its speed.
  EXPECT_FALSE(burst.run());
  EXPECT_EQ(lifeOf(burst), 9);

  Bullet& piercing = shootOne({.hp = BulletHp::Pierces});
  piercing.byHit();
  EXPECT_EQ(piercing.state(), B_STATE_ACTIVE);
}

TEST_F(FiringTest, BurstsAmongFlyingBulletsCostOneDrawCallMore) {
  const auto bullets = shoot({.bulletQueue = {.quantity = 20}});
  for (std::size_t i = 0; i < bullets.size(); i += 2) bullets[i]->burn();
  engine::DrawList list;
  stage().draw(list);
  EXPECT_EQ(list.quads().size(), 20U);
  // Burning and flying bullets alternate in the layer. Drawn in that order they would need a batch
  // for each change of picture; grouped, they need two.
  EXPECT_EQ(list.batches().size(), 2U);
}

}  // namespace
}  // namespace zenith
