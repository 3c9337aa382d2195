/*
 * Runs actions on a node step by step, at 60 steps a second, and checks when they end and what
 * they leave on the node. Most tests put noteStep at the end of a sequence, which records the step
 * count at that moment.
 */
#include "engine/Sprite.h"
#include "engine/StageTest.h"

namespace engine {
namespace {

using namespace act;
using testing::ElementsAre;

class ActionTest : public StageTest {
 protected:
  Action noteStep() {
    return call([this] { steps.push_back(static_cast<int>(stage.stepCount())); });
  }

  Sprite& node = scene().emplace<Sprite>();
  std::vector<int> steps;
};

TEST_F(ActionTest, DelaysEndOnTheirExactStepWhereverTheyStart) {
  node.runAction(sequence({delay(0.1f), noteStep(), delay(7.5f), noteStep()}));
  node.runAction(sequence({repeat(delay(0.025f), 8), noteStep()}));  // Fractions of a step carry over.
  scene().after(1, [this] { node.runAction(sequence({delay(0.3f), noteStep()})); });
  step(500);
  // The 0.1 s delay ends at step 6 and the eight short ones at 12. The one started after a second
  // ends at 60 + 18 = 78, and the long one at 6 + 450 = 456.
  EXPECT_THAT(steps, ElementsAre(6, 12, 78, 456));
}

TEST_F(ActionTest, ActionsRunTogetherUntilTheLongestEnds) {
  node.runAction(sequence({together({jumpBy(1, {60, 0}, 100), moveBy(1, {0, 10}), scaleTo(0.5f, 3),
                                     rotateBy(1, 90), fadeOut(2), tintTo(1, {255, 55, 55}), blink(1, 2)}),
                           noteStep()}));
  step(30);
  // Half of the jump gives x = 30 and its full height of 100, and moveBy adds 5 to that height.
  EXPECT_LT(distance(node.position(), {30, 105}), 1e-3);
  EXPECT_EQ(node.scale(), (Vec2{3, 3}));
  EXPECT_EQ(node.rotation(), 45);
  EXPECT_EQ(node.color(), (Color{255, 155, 155}));
  EXPECT_FALSE(node.isVisible());
  step(90);
  EXPECT_LT(distance(node.position(), {60, 10}), 1e-3);
  EXPECT_EQ(node.opacity(), 0);
  EXPECT_TRUE(node.isVisible());
  // The sequence goes on only after the two-second fade, the longest of the group.
  EXPECT_THAT(steps, ElementsAre(120));
}

TEST_F(ActionTest, ASequenceEndsWhereItStopsItselfOrItsNodeGoes) {
  node.runAction(sequence({call([this] { node.stopAllActions(); }), noteStep()}));
  scene().emplace<Node>().runAction(sequence({removeSelf(), noteStep()}));
  step(2);
  EXPECT_THAT(steps, testing::IsEmpty());
}

TEST_F(ActionTest, AnAnimationShowsEachFrameForItsTime) {
  addSheet("sheet");
  Resources& resources = stage.resources();
  resources.addSheet("res/sheet");
  node.loop(
      resources.addAnimation("ab", {.frames = {resources.picture("a.png"), resources.picture("b.png")}}));
  std::string shown;
  // Each picture stays for 6 steps, so 14 steps also show the loop starting again.
  for (int i = 0; i < 14; ++i, step()) shown += node.frame()->name.front();
  EXPECT_EQ(shown, "aaaaaabbbbbbaa");
}

}  // namespace
}  // namespace engine
