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
    EXPECT_EQ(first.position().y, number == 6 ? -0.5f : -2);
    for (int steps = 0; steps < 5000; ++steps) {
      step();
      const float lower = std::min(first.position().y, second.position().y);
      ASSERT_EQ(std::abs(first.position().y - second.position().y), 1140);
      ASSERT_TRUE(lower <= 0 && lower + 2 * 1140 >= 1138);
    }
    background.removeFromParent();
  }
}

}  // namespace
}  // namespace zenith
