/*
 * Checks that a running handler may destroy its own node, its parent, a sibling or the whole
 * scene, whichever way the stage called it. The two test parameters choose the trigger and the
 * deed: attach registers a handler for the one, and doDeed carries out the other from within that
 * handler. triggerAll fires every kind of trigger in each round, and only the attached kind finds
 * a handler. Handles, which turn false when their node goes, tell which nodes are left.
 */
#include "engine/StageTest.h"

namespace engine {
namespace {

enum class Trigger { Touch, Action, Update, Event };
enum class Deed { RemoveSelf, RemoveParent, RemoveLaterSibling, ReplaceScene };

// Two siblings have a handler of the same kind; the one that runs first does the deed.
class LifetimeTest : public StageTest, public testing::WithParamInterface<std::tuple<Trigger, Deed>> {
 protected:
  void attach(Node& node, const std::function<void()>& handler) {
    switch (std::get<Trigger>(GetParam())) {
      case Trigger::Touch:
        return node.setTouchListener({.began = [handler](const Touch&) {
          handler();
          // Share lets the touch go on to the sibling behind, which must get its chance to run.
          return Claim::Share;
        }});
      case Trigger::Action: return node.runAction(act::forever(act::call(handler)));
      case Trigger::Update: return node.setUpdate(handler);
      case Trigger::Event: return node.listen("event", [handler](const Event&) { handler(); });
    }
  }

  void doDeed(Node& self, Node& sibling) {
    switch (std::get<Deed>(GetParam())) {
      case Deed::RemoveSelf: return self.removeFromParent();
      case Deed::RemoveParent: return self.parent()->removeFromParent();
      case Deed::RemoveLaterSibling: return sibling.removeFromParent();
      case Deed::ReplaceScene: return stage.showScene(std::make_unique<Node>(stage), 0);
    }
  }

  void triggerAll() {
    tap({10, 10});
    stage.send("event");
    step();
  }
};

TEST_P(LifetimeTest, AHandlerMayRemoveAnything) {
  Node& parent = scene().emplace<Node>();
  // Touches go front to back and the other triggers in order of adding, so the first node needs
  // the higher z only for touches.
  const bool frontFirst = std::get<Trigger>(GetParam()) == Trigger::Touch;
  Node& first = parent.add(std::make_unique<Node>(stage), frontFirst ? 1 : 0);
  Node& second = parent.emplace<Node>();
  const Handle<> firstHandle = first;
  const Handle<> secondHandle = second;
  int deeds = 0;
  int runsAfterRemoval = 0;
  attach(first, [&, owned = std::make_shared<int>(1)] {
    runsAfterRemoval += firstHandle ? 0 : 1;
    if (deeds == 0) doDeed(first, second);
    deeds += *owned + first.childCount();  // The closure and the node are both still there.
  });
  attach(second, [&] { runsAfterRemoval += secondHandle ? 0 : 1; });

  // Further rounds would reveal a handler that outlived its node.
  for (int round = 0; round < 3; ++round) triggerAll();

  const Deed deed = std::get<Deed>(GetParam());
  EXPECT_GE(deeds, 1);
  EXPECT_EQ(runsAfterRemoval, 0);
  // RemoveParent and ReplaceScene take both nodes, so each handle holds only after the one deed
  // that spares its node.
  EXPECT_EQ(static_cast<bool>(firstHandle), deed == Deed::RemoveLaterSibling);
  EXPECT_EQ(static_cast<bool>(secondHandle), deed == Deed::RemoveSelf);
}

INSTANTIATE_TEST_SUITE_P(EveryTriggerAndDeed, LifetimeTest,
                         testing::Combine(testing::Values(Trigger::Touch, Trigger::Action, Trigger::Update,
                                                          Trigger::Event),
                                          testing::Values(Deed::RemoveSelf, Deed::RemoveParent,
                                                          Deed::RemoveLaterSibling, Deed::ReplaceScene)));

}  // namespace
}  // namespace engine
