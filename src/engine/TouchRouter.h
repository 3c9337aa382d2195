// Decides which nodes hear of each finger, and remembers that until the finger lifts.
#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {

class TouchRouter {
 public:
  // The front-most node that covers the point, or null.
  static const Node* coverAt(Node& scene, Vec2 point);

  void begin(Node& scene, const Touch& touch);
  void move(const Touch& touch);
  void end(Node& scene, const Touch& touch);
  // Cancels the finger for every node but `captor`.
  void capture(int finger, const Node& captor);
  void cancel(int finger);
  void cancelAll();

 private:
  using Phase = std::function<void(const Touch&)> TouchListener::*;

  struct Following {
    Handle<> node;
    Touch lastTouch;
  };

  // Front to back.
  static std::vector<Node*> listenersAt(Node& scene, Vec2 point);
  // Ends the followings that `matches` picks and tells their nodes.
  void release(const std::function<bool(const Following&)>& matches, Phase phase);
  void track(const Touch& touch);
  static void tell(const Following& following, Phase phase);

  std::vector<Following> followings_;
};

}  // namespace engine
