/*
 * Checks that the battle's scrolling backgrounds cover the screen without a break. Each test adds
 * a MainBg to the scene, steps the game and reads the positions of its child nodes directly,
 * telling the layers apart by order or by z.
 */
#include <set>

#include "BattleTest.h"
#include "app/layers/battle/MainBg.h"

namespace zenith {
namespace {

class BackgroundTest : public BattleTest {};

TEST_F(BackgroundTest, EveryScenesBackImagesScrollWithoutASeam) {
  for (int number = 1; number <= 7; ++number) {
    SCOPED_TRACE(number);
    MainBg& background = scene().add(std::make_unique<MainBg>(app(), number));
    auto child = background.children().begin();
    const Node& first = *child;
    const Node& second = *++child;
    step();
    // Scene 6 scrolls by half a unit a step, the others by two.
    EXPECT_EQ(first.position().y, number == 6 ? -0.5f : -2);
    for (int steps = 0; steps < 5000; ++steps) {
      step();
      const float lower = std::min(first.position().y, second.position().y);
      ASSERT_EQ(std::abs(first.position().y - second.position().y), 1140);
      // Two images of 1140 must span heights 0 to 1138. With the lower at -1142 the pair still
      // ends at 1138; at -1143 a gap would open on top.
      ASSERT_TRUE(lower <= 0 && lower + 2 * 1140 >= 1138);
    }
    background.removeFromParent();
  }
}

TEST_F(BackgroundTest, TheAsteroidBeltsFrontLeavesEveryThirdPlaceEmpty) {
  const MainBg& background = scene().add(std::make_unique<MainBg>(app(), 3));
  const auto gapAt = [&](int z) {
    std::vector<float> heights;
    for (const Node& piece : background.children()) {
      if (piece.z() == z) heights.push_back(piece.position().y);
    }
    // at() throws if a layer holds fewer than two pieces.
    return std::abs(heights.at(0) - heights.at(1));
  };
  std::set<float> middleGaps;
  std::set<float> frontGaps;
  // Each gap is read before the step, so the starting layout counts too.
  for (int steps = 0; steps < 3000; ++steps, step()) {
    middleGaps.insert(gapAt(-2));
    frontGaps.insert(gapAt(-1));
  }
  EXPECT_THAT(middleGaps, testing::ElementsAre(2280));
  // Places are 2280 apart. Neighbours give 2280, and a pair with the empty place between them
  // gives 4560.
  EXPECT_THAT(frontGaps, testing::ElementsAre(2280, 4560));
}

}  // namespace
}  // namespace zenith
