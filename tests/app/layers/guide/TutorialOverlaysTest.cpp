/*
 * Checks the tutorial's two overlays on the home page: the highlight, which lets touches through
 * to one spot, and the text box, which swallows a single tap. Whether a touch reached a button is
 * judged by the click sounds heard.
 */
#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/Tutorial.h"
#include "support/GameTest.h"

namespace zenith {
namespace {

class TutorialOverlaysTest : public GameTest {
 protected:
  TutorialOverlaysTest() {
    skipTutorial();
    enterHome();
  }

  std::ptrdiff_t clicks() const { return timesHeard(GAME_SOUND.TOUCH_EFFECT); }
};

TEST_F(TutorialOverlaysTest, AHighlightLetsOnlyItsTargetBeTouchedAndGoesWithItsScreen) {
  const Vec2 button = get("btn_addvits").worldPosition();
  // The highlight is tied to the page and not to the scene, so replacing the page below must
  // remove it too.
  tutorial::pointAt(app(), *scene().childByTag(kPageTag), Rect{button.x, button.y, 10, 10});
  tap("btn_setting");
  // The highlighted area begins exactly at the button's position, so one unit to the left is
  // already outside.
  tap(button - Vec2{1, 0});
  EXPECT_EQ(clicks(), 0);
  tap(button);
  EXPECT_EQ(clicks(), 1);

  app().enterIndexLayer();
  EXPECT_FALSE(findNode<GuideLayer>());
}

TEST_F(TutorialOverlaysTest, ATextBoxTakesOneTapAnywhere) {
  int taps = 0;
  tutorial::say(app(), scene(), {.text = GAME_GUIDE_TEXT.TEXT_3, .withFighter = true}, [&] { ++taps; });
  EXPECT_TRUE(shows(GAME_GUIDE_TEXT.TEXT_3));
  // Aimed at a real button, yet the box takes the tap; the same tap gets through once the box is
  // gone.
  tap("btn_addvits");
  EXPECT_EQ(clicks(), 0);
  tap("btn_addvits");
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace zenith
