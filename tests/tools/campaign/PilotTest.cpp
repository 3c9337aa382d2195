// The pilot keeps to a person's limits; otherwise its wins would prove nothing.
#include "pilot/Pilot.h"

#include "app/layers/battle/TipKeys.h"
#include "app/tables/dataLevel.h"
#include "support/GameTest.h"

namespace zenith::pilot {
namespace {

class PilotTest : public GameTest {
 protected:
  void attack(int level) {
    app().enterLoadingScene(level, dataLevel::getLevelInfo(level).value().enemyPower);
  }
};

// Two records, one entry per tick, are checked against what the eyes report 12 ticks later. They
// must be filled in step with the ticks, or the index tick - 12 would point at another moment.
TEST_F(PilotTest, SeesOnlyTheScreenTwelveTicksLateAndMovesTwelvePointsATick) {
  skipTutorial();
  attack(1);
  Pilot pilot(*this);
  const Battlefield& field = pilot.field();
  Eyes eyes(*this, field, kPractised.reactionTicks);
  const Rect screen = Rect::of(field.display.size);
  // It starts with the position before any step, so track[t] is where the fighter stood when tick
  // t began, which is also when the eyes look.
  std::vector<Vec2> track{field.fighter.position()};
  std::vector<std::size_t> enemiesInSight;
  float longestMove = 0;
  bool wasAnyOutOfSight = false;

  for (int tick = 0; tick < 2400; ++tick) {
    enemiesInSight.push_back(0);
    for (const Enemy& enemy : field.enemies()) {
      const bool isInSight = screen.intersects(enemy.getBox());
      enemiesInSight.back() += isInSight ? 1 : 0;
      wasAnyOutOfSight = wasAnyOutOfSight || !isInSight;
    }
    eyes.look();
    // The first view appears at tick 12 and must match entry 0.
    ASSERT_EQ(eyes.view() != nullptr, tick >= 12);
    if (const View* view = eyes.view()) {
      ASSERT_EQ(view->fighter, track[tick - 12]);
      ASSERT_EQ(view->enemies.size(), enemiesInSight[tick - 12]);
    }
    pilot.step();
    // The newest entry is still the position before this step, because the push comes after.
    longestMove = std::max(longestMove, distance(track.back(), field.fighter.position()));
    track.push_back(field.fighter.position());
  }
  // Unless some enemy was off screen, equal counts would not show that hidden enemies are left
  // out.
  EXPECT_TRUE(wasAnyOutOfSight);
  // This fails for a pilot that is too fast and also for one that never reaches full speed.
  EXPECT_NEAR(longestMove, 12, 0.01);
}

TEST_F(PilotTest, FollowsTheTipsOfTheFirstBattle) {
  // The tutorial is not skipped here, unlike in the other battles.
  attack(1);
  EXPECT_EQ(fight(*this).outcome, Outcome::Won);
  EXPECT_TRUE(has("chenggo"));
  for (const auto key : {tip::kSteering, tip::kShield, tip::kBomb}) {
    EXPECT_FALSE(tip::isUnseen(store(), key)) << key;
  }
}

TEST_F(PilotTest, SpendsItsSuppliesInTroubleButBuysNeitherMoreNorARevive) {
  skipTutorial();
  // The round with 1000 diamonds shows that the pilot leaves them alone even when it has them.
  for (const int diamonds : {1000, 0}) {
    setDiamonds(diamonds);
    profile().user_data.boomNum = profile().user_data.protectNum = 1;
    attack(8);
    Skill clumsy = kBeginner;
    clumsy.usesSupplies = true;
    clumsy.ticksPerThought = 10;
    EXPECT_EQ(fight(*this, clumsy).outcome, Outcome::Lost);
    EXPECT_TRUE(has("shibai"));
    EXPECT_EQ(profile().getBoomNum() + profile().getProtectNum(), 0);
    EXPECT_EQ(profile().getDiamond(), diamonds);
  }
}

TEST_F(PilotTest, SaysSoWhenThereIsNothingToFly) {
  EXPECT_THROW(fight(*this), std::runtime_error);
  attack(1);
  waitFor("battle_hud/Button_3");
  tap("battle_hud/Button_3");
  EXPECT_THROW(fight(*this), std::runtime_error);
}

}  // namespace
}  // namespace zenith::pilot
