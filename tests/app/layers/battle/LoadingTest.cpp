/*
 * Measures when the battle replaces the loading screen, counted in steps at 60 a second. The test
 * reads the lengths of the opening and closing movements from the animation itself, then waits for
 * two signs in turn: a frame of the preload becoming available, and the log line of the battle's
 * entry.
 */
#include <fmt/core.h>

#include "BattleTest.h"
#include "app/scenes/LoadingAnimation.h"
#include "app/tables/dataBoss.h"

namespace zenith {
namespace {

class LoadingTest : public BattleTest {
 protected:
  // Searches the level tables, so the test does not depend on a fixed level number. It throws if
  // there is none, rather than return a level that does not exist.
  static int firstBossLevel() {
    for (int level = 1; level <= dataLevel::getLevelCnt(); ++level) {
      const LevelScript script = dataLevel::getLevel(level).value();
      for (const Wave& wave : script.waves) {
        for (const WaveSpawn& spawn : wave.spawns) {
          if (isBossId(spawn.enemyID)) return level;
        }
      }
    }
    throw std::logic_error("no level has a boss");
  }

  // Counts from the moment of the call and returns 0 if the condition already holds, so successive
  // calls measure successive stretches. It gives up by throwing after 1001 steps.
  int stepsUntil(const std::function<bool()>& condition) {
    int steps = 0;
    for (; !condition(); ++steps) {
      if (steps > 1000) throw std::runtime_error("it never happened");
      step();
    }
    return steps;
  }
};

// The player waits about as long as the loading screen idles, whatever the preload takes.
TEST_F(LoadingTest, TheBattleComesWhenTheAnimationHasOpenedIdledAndClosed) {
  const auto animation = stage().resources().skeleton("res/animation/loading");
  ASSERT_GE(animation->movements.size(), 3U);
  const engine::SkeletonData::Movement& opening = animation->movements[0];
  const engine::SkeletonData::Movement& closing = animation->movements[2];
  EXPECT_EQ(opening.name, "loading1");
  EXPECT_EQ(closing.name, "loading3");
  EXPECT_LE(opening.seconds, 0.5f);
  EXPECT_LE(closing.seconds, 0.5f);

  const int level = firstBossLevel();
  constexpr int kPower = 4321;
  const std::string entry = fmt::format("MyApp:enterMainScene id={} p={}", level, kPower);
  // Exactly one matching line is required; a battle entered twice would make this false again.
  const auto hasEntered = [&] { return std::ranges::count(device.log.lines, entry) == 1; };
  const auto hasLoaded = [&] {
    return static_cast<bool>(stage().resources().findFrame("warning_arrow.png"));
  };
  app().enterLoadingScene(level, kPower);
  stepsUntil([&] { return findNode<LoadingAnimation>(); });
  EXPECT_FALSE(hasLoaded());

  // The preload is done as the opening ends: an opening of 0.5 seconds gives 30 steps, give or
  // take 2.
  EXPECT_NEAR(stepsUntil(hasLoaded), opening.seconds * 60, 2);
  EXPECT_FALSE(hasEntered());
  // Counting resumes where the preload was seen. Two idle seconds and a closing of 0.5 give (2 +
  // 0.5) * 60 = 150 steps.
  EXPECT_NEAR(stepsUntil(hasEntered), (2 + closing.seconds) * 60, 2);
  waitFor("battle_hud");
  EXPECT_TRUE(hasLoaded()) << "the battle scene drops nothing that was loaded for it";
}

}  // namespace
}  // namespace zenith
