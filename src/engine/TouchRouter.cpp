/*
 * Follows each finger from the nodes that claim it to the moment it lifts or is taken away.
 * `begin` asks the listeners under the finger and records a following for each claim; `move`
 * reports to those followings, wherever the finger is by then. `end`, `capture` and the cancelling
 * calls all go through `release`, which drops followings before it tells their nodes. Handlers may
 * therefore call back into the router.
 */
#include "engine/TouchRouter.h"

#include <algorithm>

#include "engine/Stage.h"

namespace engine {

std::vector<Node*> TouchRouter::listenersAt(Node& scene, Vec2 point) {
  std::vector<Node*> listeners;
  scene.forEachShown([&](Node& node) {
    if (node.touchListener() && node.clipRect().contains(point)) listeners.push_back(&node);
  });
  // The tree is walked from back to front, the order of drawing.
  std::reverse(listeners.begin(), listeners.end());
  return listeners;
}

const Node* TouchRouter::coverAt(Node& scene, Vec2 point) {
  for (const Node* node : listenersAt(scene, point)) {
    const auto listener = node->touchListener();
    if (listener->covers && listener->covers(point)) return node;
  }
  return nullptr;
}

void TouchRouter::begin(Node& scene, const Touch& touch) {
  cancel(touch.finger);  // In case its lifting was never reported.

  const Node* swallower = nullptr;
  for (Node* node : listenersAt(scene, touch.position)) {
    // A handler just called may have started a change of scene or, as checked below, removed a
    // node still to be asked.
    if (scene.stage().isChangingScene()) return;
    const auto listener = node->touchListener();
    if (node->isRemoved()) continue;
    // Behind a swallower only its own ancestors that ask for it are tried. A scroll view can thus
    // follow a finger that a button inside it swallowed, while a sibling behind the button hears
    // nothing.
    if (swallower && !(listener->seesPastDescendants && swallower->isDescendantOf(*node))) continue;

    const Claim claim = listener->began(touch);
    if (claim != Claim::Ignore) followings_.push_back({*node, touch});
    if (claim == Claim::Swallow && !swallower) swallower = node;
  }
}

void TouchRouter::move(const Touch& touch) {
  // Comes before the copy below, so that the copies carry the new position.
  track(touch);
  // A handler may capture the finger, so each node is looked up again when its turn comes.
  for (const Following& following : std::vector(followings_)) {
    const bool follows = std::any_of(followings_.begin(), followings_.end(), [&](const Following& current) {
      return current.lastTouch.finger == touch.finger && current.node.get() == following.node.get();
    });
    if (follows && following.lastTouch.finger == touch.finger) tell(following, &TouchListener::moved);
  }
}

void TouchRouter::end(Node& scene, const Touch& touch) {
  track(touch);
  const std::vector<Node*> listeners = listenersAt(scene, touch.position);
  // Without a cover the search is for null, which is not in the list, and gives its end.
  const auto cover = std::find(listeners.begin(), listeners.end(), coverAt(scene, touch.position));
  const auto isCovered = [&](const Following& following) {
    return following.lastTouch.finger == touch.finger &&
           std::find(cover + 1, listeners.end(), following.node.get()) != listeners.end();
  };
  // Nodes behind the cover at this point are cancelled first, so the second call ends only what is
  // left. With a covering dialog in front of a held button, the button is cancelled.
  if (cover != listeners.end()) release(isCovered, &TouchListener::cancelled);
  release([&](const Following& following) { return following.lastTouch.finger == touch.finger; },
          &TouchListener::ended);
}

void TouchRouter::capture(int finger, const Node& captor) {
  release(
      [&](const Following& following) {
        return following.lastTouch.finger == finger && following.node.get() != &captor;
      },
      &TouchListener::cancelled);
}

void TouchRouter::cancel(int finger) {
  release([&](const Following& following) { return following.lastTouch.finger == finger; },
          &TouchListener::cancelled);
}

void TouchRouter::cancelAll() {
  release([](const Following&) { return true; }, &TouchListener::cancelled);
}

void TouchRouter::release(const std::function<bool(const Following&)>& matches, Phase phase) {
  std::vector<Following> released;
  std::copy_if(followings_.begin(), followings_.end(), std::back_inserter(released), matches);
  // Dropped before any handler runs, so a handler that captures or cancels the same finger cannot
  // have a node told twice.
  std::erase_if(followings_, matches);
  for (const Following& following : released) tell(following, phase);
}

void TouchRouter::track(const Touch& touch) {
  for (Following& following : followings_) {
    if (following.lastTouch.finger == touch.finger) following.lastTouch = touch;
  }
}

void TouchRouter::tell(const Following& following, Phase phase) {
  // The node may have gone since it claimed the finger.
  if (!following.node) return;
  const auto listener = following.node->touchListener();
  if (const auto& handler = *listener.*phase) handler(following.lastTouch);
}

}  // namespace engine
