// Timed changes of a node: `node.runAction(act::sequence({act::delay(1), act::fadeOut(0.5f)}))`.
// An action is a description; it can be kept, copied and run any number of times. Times are in seconds.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Frame.h"

namespace engine {

class Node;

// One run of an action on one node.
class ActionRun {
 public:
  struct Turn {
    Node& node;
    double steps;         // The time left to spend; an action that ends leaves the rest to its successor.
    const bool& stopped;  // A callback may stop the action that it is part of.
  };

  virtual ~ActionRun() = default;
  // True when the action has ended.
  virtual bool advance(Turn& turn) = 0;
};

struct Action {
  std::function<std::unique_ptr<ActionRun>()> start;
};

namespace act {

Action delay(float seconds);
Action call(std::function<void()> function);
Action show();
Action hide();
Action removeSelf();

Action moveTo(float seconds, Vec2 position);
// Adds to whatever else moves the node meanwhile, as does `jumpBy`.
Action moveBy(float seconds, Vec2 offset);
Action jumpBy(float seconds, Vec2 offset, float height);
Action scaleTo(float seconds, float scale);
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);
// Plays once, on a sprite. A null animation ends at once.
Action animate(AnimationRef animation);

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

}  // namespace act
}  // namespace engine
