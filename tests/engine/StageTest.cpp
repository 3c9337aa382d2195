/*
 * Tests the stage's order of drawing and input, its scene changes, nodes that leave together and
 * pausing, and the pacer that turns frame times into steps. Witness nodes write what happens to
 * them into one journal per test, so a single comparison checks both which nodes heard something
 * and in what order. Time on the stage moves only when a test calls step, which makes the moment
 * of each change exact.
 */
#include "engine/StageTest.h"

#include "engine/ColorLayer.h"
#include "engine/Time.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Witness : public Node {
 public:
  Witness(Stage& stage, std::string name, Journal& journal)
      : Node(stage), name_(std::move(name)), journal_(journal) {}

  Witness& answer(Claim claim) {
    // The comma operator notes the touch first and then returns the claim.
    setTouchListener({.began = [=, this](const Touch&) { return note("down"), claim; },
                      .ended = [this](const Touch&) { note("up"); },
                      .cancelled = [this](const Touch&) { note("cancel"); }});
    onBackKey([this] { note("back"); });
    return *this;
  }

 private:
  void onEnter() override { note("enter"); }
  void onExit() override { note("exit"); }
  void note(const std::string& what) { journal_.push_back(name_ + " " + what); }

  std::string name_;
  Journal& journal_;
};

TEST_F(StageTest, DrawsByZThenByOrderOfAddingAndSkipsWhatIsOutOfSight) {
  // The mark is stored as the colour's red, which is read back from the quads below.
  const auto layer = [&](std::uint8_t mark) {
    return std::make_unique<ColorLayer>(stage, Color{mark}, Size{9, 9});
  };
  Node& parent = scene().add(layer(2));
  parent.add(layer(5), 7);
  parent.add(layer(3));
  // A negative z draws a child before its own parent, so this layer comes ahead of layer 2.
  parent.add(layer(1), -1);
  parent.add(layer(4));
  // The stage is 640 wide, so x 700 is out of sight.
  parent.add(layer(9)).setPosition({700, 0});
  parent.add(layer(9)).setVisible(false);

  std::vector<int> marks;
  for (const Quad& quad : picture().quads()) marks.push_back(quad.corners[0].color.r);
  EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(picture().batches().size(), 1);
}

TEST_F(StageTest, TouchesGoFrontToBackUntilSwallowedAndTheBackKeyToTheFrontOnly) {
  Journal journal;
  scene().emplace<Witness>("covered", journal).answer(Claim::Share);
  scene().emplace<Witness>("dialog", journal).answer(Claim::Swallow);
  scene().emplace<Witness>("ripple", journal).answer(Claim::Ignore);
  scene().emplace<Witness>("hidden", journal).answer(Claim::Swallow).setVisible(false);
  journal.clear();

  tap({1, 1});
  stage.pressBackKey();
  device.host.kind = DeviceKind::IPhone;
  stage.pressBackKey();
  // The ripple ignores the touch and so hears no release, yet as the front visible node it gets
  // the back key. On an iPhone the key does nothing.
  EXPECT_THAT(journal, ElementsAre("ripple down", "dialog down", "dialog up", "ripple back"));
}

TEST_F(StageTest, TheFadeSwapsScenesHalfwayAndLetsNoInputThrough) {
  Journal journal;
  scene().emplace<Witness>("old", journal).answer(Claim::Swallow);
  // This touch is still held when the fade begins, so the old scene must hear a cancel.
  stage.touchDown({});
  auto next = std::make_unique<Witness>(stage, "new", journal);
  next->answer(Claim::Swallow);
  // Half a second is 30 steps, so the scenes change places at step 15 and input returns after step
  // 30.
  stage.showScene(std::move(next), 0.5f);

  step(14);
  tap({1, 1});
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("old enter", "old down", "old cancel"));
  step();
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("old exit", "new enter"));
  step(14);
  stage.pressBackKey();
  step();
  tap({1, 1});
  EXPECT_THAT(journal, ElementsAre("new down", "new up"));
}

TEST_F(StageTest, AnOverlayLeavesWithTheScreenThatItBelongsTo) {
  Node& page = scene().emplace<Node>();
  const Handle<> overlay = scene().emplace<Node>();
  // The overlay is tied to a node inside the page, so it must also go when an ancestor of that
  // node is removed.
  overlay->leaveWith(page.emplace<Node>());
  page.removeFromParent();
  EXPECT_FALSE(overlay);
  EXPECT_EQ(scene().childCount(), 0);
}

TEST_F(StageTest, PausingHoldsANodesOwnClocksOnly) {
  Node& parent = scene().emplace<Node>();
  std::array<int, 4> counts{};
  parent.setUpdate([&] { ++counts[0]; });
  parent.after(0, [&] { ++counts[1]; });
  parent.emplace<Node>().setUpdate([&] { ++counts[2]; });
  stage.everyStep(parent, [&] { ++counts[3]; });
  parent.pause();
  step(3);
  // The child's update and the handler registered with the stage run on while the parent is
  // paused.
  EXPECT_THAT(counts, ElementsAre(0, 0, 3, 3));
  parent.resume();
  step();
  EXPECT_THAT(counts, ElementsAre(1, 1, 4, 4));
}

TEST(StepPacer, KeepsSixtyStepsASecondOnEveryDisplayAndForgivesAStall) {
  for (const int rate : {50, 60, 144}) {
    StepPacer pacer;
    int steps = 0;
    for (int frame = 0; frame < rate * 100; ++frame) {
      // The millisecond of jitter alternates in sign, so 100 seconds of frames still add up to
      // 6000 steps.
      const int due = pacer.stepsDue(1.0 / rate + (frame % 2 == 0 ? -0.001 : 0.001));
      if (rate == 60) {
        // Where the display matches the step rate, jitter must not turn into one frame without a
        // step and another with two.
        ASSERT_EQ(due, 1);
      }
      steps += due;
    }
    EXPECT_NEAR(steps, 6000, 1) << rate;
    // Ten seconds would be 600 steps, but the pacer gives no more than its cap.
    EXPECT_EQ(pacer.stepsDue(10), StepPacer::kMostStepsCaughtUp);
  }
}

}  // namespace
}  // namespace engine
