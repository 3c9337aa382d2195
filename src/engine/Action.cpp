/*
 * Turns descriptions of timed changes into runs that a node advances step by step. An Action's
 * start function makes a fresh run, so one description can serve several nodes at once. A run
 * takes time from the Turn it is given and leaves the rest there, which lets Series hand the
 * remainder to the next action within the same step. Tween carries the single changes, while
 * Series and Parallel combine runs. Both check before they advance a child whether a callback has
 * stopped the action or removed the node.
 */
#include "engine/Action.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/Sprite.h"
#include "engine/Time.h"

namespace engine::act {
namespace {

bool isCutOff(const ActionRun::Turn& turn) { return turn.stopped || turn.node.isRemoved(); }

// Calls `begin(node)` when its time starts, and from then on what that returned, with a progress from 0 to 1.
template <class Begin>
class Tween final : public ActionRun {
 public:
  Tween(double length, Begin begin) : length_(length), begin_(std::move(begin)) {}

  bool advance(Turn& turn) override {
    // Begun on the first turn and not in start(), so that the second moveTo of a sequence reads
    // the position where the first one left the node.
    if (!apply_) apply_.emplace(begin_(turn.node));
    // With a length of 2.5 steps and 1 step a turn, progress goes 0.4, 0.8, 1, and the last turn
    // leaves 0.5 of a step.
    const double spent = std::min(turn.steps, length_ - elapsed_);
    turn.steps -= spent;
    elapsed_ += spent;
    // The tolerance absorbs rounding in the summed time. The last call then gets exactly 1, which
    // mix, blink and animate compare against.
    const bool ended = elapsed_ >= length_ - 1e-6;
    (*apply_)(ended ? 1.f : static_cast<float>(elapsed_ / length_));
    return ended;
  }

 private:
  double length_;
  double elapsed_ = 0;
  Begin begin_;
  std::optional<std::invoke_result_t<Begin, Node&>> apply_;
};

template <class Begin>
Action tween(float seconds, Begin begin) {
  // The start function copies begin into each run, so runs of the same action share no progress.
  return {[length = toSteps(seconds), begin] { return std::make_unique<Tween<Begin>>(length, begin); }};
}

template <class Effect>
Action instant(Effect effect) {
  // A length of 0 ends on the first turn, so the effect runs once and uses no time.
  return tween(0, [effect](Node& node) { return [effect, &node](float) { effect(node); }; });
}

// Exact at both ends.
template <class Value>
Value mix(Value from, Value to, float progress) {
  return progress == 1 ? to : from + (to - from) * progress;
}

// From 0 to 255, halfway gives 127.5, which rounds to 128. Both ends must lie within 0 to 255,
// since the cast keeps just the low eight bits.
std::uint8_t mixChannel(int from, int to, float progress) {
  return static_cast<std::uint8_t>(
      std::lround(mix(static_cast<float>(from), static_cast<float>(to), progress)));
}

// Moves the node along a path of offsets from wherever it is.
template <class Path>
Action follow(float seconds, Path path) {
  return tween(seconds, [path](Node& node) {
    return [&node, path, covered = Vec2{}](float progress) mutable {
      const Vec2 offset = path(progress);
      // Adds only what the path has gained since the last call, so other moves of the node are
      // kept: an offset of 10 at progress 0.4, 0.8 and 1 adds 4, 4 and 2.
      node.setPosition(node.position() + (offset - std::exchange(covered, offset)));
    };
  });
}

using Actions = std::shared_ptr<const std::vector<Action>>;

// Runs the actions in turn, round after round.
class Series final : public ActionRun {
 public:
  Series(Actions actions, std::optional<int> rounds) : actions_(std::move(actions)), roundsLeft_(rounds) {}

  bool advance(Turn& turn) override {
    // An empty optional differs from 0, so endless rounds pass this test. With 0 rounds the run
    // ends at once.
    while (roundsLeft_ != 0) {
      const double stepsBefore = turn.steps;
      // A round carried over from an earlier turn may finish without using time in this one, which
      // does not show that its rounds take none. Only a round begun here can show that.
      const bool wholeRound = next_ == 0 && !current_;
      if (!finishRound(turn)) return false;
      if (roundsLeft_) {
        --*roundsLeft_;
      } else if (wholeRound && turn.steps == stepsBefore) {
        return false;  // Endless rounds that take no time run once a step.
      }
    }
    return true;
  }

 private:
  bool finishRound(Turn& turn) {
    for (; next_ < actions_->size(); ++next_) {
      // The false leaves the run unfinished for good: Node::runActions erases a stopped action and
      // does not advance those of a removed node.
      if (isCutOff(turn)) return false;
      if (!current_) current_ = (*actions_)[next_].start();
      if (!current_->advance(turn)) return false;
      current_.reset();
    }
    next_ = 0;
    return true;
  }

  Actions actions_;
  std::optional<int> roundsLeft_;  // None for ever.
  std::size_t next_ = 0;
  std::unique_ptr<ActionRun> current_;
};

Action series(std::vector<Action> actions, std::optional<int> rounds) {
  const Actions shared = std::make_shared<const std::vector<Action>>(std::move(actions));
  return {[shared, rounds] { return std::make_unique<Series>(shared, rounds); }};
}

class Parallel final : public ActionRun {
 public:
  explicit Parallel(const std::vector<Action>& actions) {
    for (const Action& action : actions) runs_.push_back(action.start());
  }

  bool advance(Turn& turn) override {
    const double available = turn.steps;
    for (auto& run : runs_) {
      if (isCutOff(turn)) return false;
      // Every run gets the full time of the turn, not what the run before it left over.
      Turn own{turn.node, available, turn.stopped};
      if (run && run->advance(own)) run.reset();
      // The longest run decides what remains: if two runs leave 0.6 and 0.2 of a step, the
      // successor gets 0.2.
      turn.steps = std::min(turn.steps, own.steps);
    }
    std::erase(runs_, nullptr);
    return runs_.empty();
  }

 private:
  std::vector<std::unique_ptr<ActionRun>> runs_;
};

}  // namespace

Action delay(float seconds) {
  return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> function) {
  return instant([function = std::move(function)](Node&) { function(); });
}

Action show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
  // Removal only marks the node, which is destroyed when its parent is tidied, so the reference
  // held here stays valid for the rest of the turn.
  return instant([](Node& node) { node.removeFromParent(); });
}

Action moveTo(float seconds, Vec2 position) {
  return tween(seconds, [position](Node& node) {
    return [&node, from = node.position(), position](float t) { node.setPosition(mix(from, position, t)); };
  });
}

Action moveBy(float seconds, Vec2 offset) {
  return follow(seconds, [offset](float t) { return offset * t; });
}

Action jumpBy(float seconds, Vec2 offset, float height) {
  return follow(seconds, [offset, height](float t) {
    // The parabola is 0 at both ends and peaks halfway: a height of 100 gives 75 at t = 0.25 and
    // 100 at t = 0.5.
    return offset * t + Vec2{0, 4 * height * t * (1 - t)};
  });
}

Action scaleTo(float seconds, float scale) {
  return tween(seconds, [to = Vec2{scale, scale}](Node& node) {
    return [&node, from = node.scale(), to](float t) { node.setScale(mix(from, to, t)); };
  });
}

Action rotateTo(float seconds, float degrees) {
  return tween(seconds, [degrees](Node& node) {
    // Mixes the plain numbers and does not look for the shorter way round: from 350 to 10 the node
    // turns back through 180.
    return [&node, from = node.rotation(), degrees](float t) { node.setRotation(mix(from, degrees, t)); };
  });
}

Action rotateBy(float seconds, float degrees) {
  return tween(seconds, [degrees](Node& node) {
    // Dropping whole turns keeps the angle from growing when the action repeats: a start at 725
    // becomes 5, which looks the same.
    return [&node, from = std::fmod(node.rotation(), 360.f), degrees](float t) {
      node.setRotation(from + degrees * t);
    };
  });
}

Action fadeTo(float seconds, int opacity) {
  return tween(seconds, [opacity](Node& node) {
    return
        [&node, from = node.opacity(), opacity](float t) { node.setOpacity(mixChannel(from, opacity, t)); };
  });
}

Action fadeIn(float seconds) { return fadeTo(seconds, 255); }

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action tintTo(float seconds, Color color) {
  return tween(seconds, [to = color](Node& node) {
    return [&node, from = node.color(), to](float t) {
      node.setColor({mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t)});
    };
  });
}

Action blink(float seconds, int times) {
  return tween(seconds, [times](Node& node) {
    return [&node, wasVisible = node.isVisible(), times](float t) {
      // Each blink is hidden in its first half and shown in its second. With 2 blinks, t = 0.1
      // gives 0.2, hidden, and t = 0.3 gives 0.6, shown. The end restores the visibility found at
      // the start.
      node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.f) > 0.5f);
    };
  });
}

Action animate(AnimationRef animation) {
  if (!animation || animation->frames.empty()) return delay(0);
  // Both numbers are taken before the animation is moved into the closure below.
  const auto count = static_cast<float>(animation->frames.size());
  const float seconds = animation->secondsPerFrame * count;
  return tween(seconds, [animation = std::move(animation), count](Node& node) {
    // The run keeps this closure, and so the animation, for as long as it calls the one returned.
    return [sprite = &dynamic_cast<Sprite&>(node), played = animation.get(), count](float t) {
      // The small addend keeps rounding from showing a frame late: with 4 frames, a product of
      // 2.9999 still selects frame 3. At t = 1 the product is 4, which the minimum brings back to
      // 3.
      const auto due = std::min(static_cast<std::size_t>(t * count + 1e-3f), played->frames.size() - 1);
      sprite->setFrame(played->frames[t == 1 && played->restoresFirstFrame ? 0 : due]);
    };
  });
}

Action sequence(std::vector<Action> actions) { return series(std::move(actions), 1); }

Action together(std::vector<Action> actions) {
  // The closure keeps the descriptions, and each start builds a new Parallel with runs of its own.
  return {[actions = std::move(actions)] { return std::make_unique<Parallel>(actions); }};
}

Action repeat(Action action, int times) { return series({std::move(action)}, times); }

Action forever(Action action) { return series({std::move(action)}, std::nullopt); }

}  // namespace engine::act
