/*
 * Checks that the touch ripple is one reused sprite that follows the newest touch, keeps its first
 * timing and lets the touch through to the button below.
 */
#include "app/layers/shell/TouchEffectLayer.h"

#include "support/GameTest.h"

namespace zenith {
namespace {

using TouchEffectLayerTest = GameTest;

TEST_F(TouchEffectLayerTest, ASecondTouchMovesTheRippleWithoutRestartingIt) {
  skipTutorial();
  enterHome();
  const Sprite& ripple = *findNode<TouchEffectLayer>()->children<Sprite>().begin();
  EXPECT_FALSE(ripple.isVisible());

  tap(Vec2{1, 400});
  step(30);
  tap("btn_setting");
  EXPECT_FALSE(app().audioUtil.isBgm());
  EXPECT_EQ(ripple.position(), get("btn_setting").worldBounds().centre());
  // With the 30 steps before the second touch this makes 59, and the next one hides the ripple. A
  // restarted ripple would still be visible then.
  step(29);
  EXPECT_TRUE(ripple.isVisible());
  step();
  EXPECT_FALSE(ripple.isVisible());
}

}  // namespace
}  // namespace zenith
