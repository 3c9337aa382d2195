// One running game as the engine sees it: the scene, time, input, events and resources. A platform drives it
// from outside with input, `step` and `draw`; none of these may be called from a handler.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/TouchRouter.h"
#include "engine/base/Platform.h"
#include "engine/base/Random.h"

namespace engine {

class Stage {
 public:
  // The screen is `designWidth` points wide; its height follows its shape.
  Stage(Platform& platform, float designWidth);
  // Runs no exit handlers.
  ~Stage();

  Platform& platform() const { return platform_; }
  Resources& resources() { return resources_; }
  Random& random() { return random_; }
  Size visibleSize() const { return visibleSize_; }
  std::uint64_t stepCount() const { return stepCount_; }

  // Frames drawn a second, as measured by whoever drives the stage; 0 while nobody does.
  int frameRate() const { return frameRate_; }
  void setFrameRate(int rate) { frameRate_ = rate; }

  // Null until the first scene is shown.
  Node* scene() const { return scene_.get(); }
  // The first scene enters at once. A later one comes through a fade to black and back, in which no input is
  // delivered; it takes the place of any scene that is still waiting for the fade.
  void showScene(std::unique_ptr<Node> scene, float fadeSeconds);
  bool isChangingScene() const { return nextScene_ || darkness_ > 0; }
  // Drawn over every scene and the fade. It takes no input.
  Node& overlay() { return *overlay_; }

  // Runs before the nodes' own updates in every step for which `owner` is running, paused or not.
  void everyStep(Node& owner, std::function<void()> function);
  // Delivers a named event to its running listeners before it returns.
  void send(std::string_view eventName, const Event& event = {});
  // Gives a finger to `captor` alone; the other nodes that follow it are told that it was cancelled.
  void captureTouch(int finger, const Node& captor) { touches_.capture(finger, captor); }

  void touchDown(const Touch& touch);
  void touchMove(const Touch& touch);
  void touchUp(const Touch& touch);
  // Only Android devices have the key; on others this does nothing.
  void pressBackKey();
  void step();
  void draw(DrawList& list);
  // Frees the removed nodes and puts the others in order. The calls above do so themselves.
  void tidy();

 private:
  friend class Node;

  struct Subscription {
    Handle<> owner;
    std::string eventName;
    std::function<void(const Event&)> handler;
  };
  struct StepFunction {
    Handle<> owner;
    std::function<void()> function;
  };

  void subscribe(Node& owner, std::string_view eventName, std::function<void(const Event&)> handler);
  bool takesInput();
  void advanceFade();

  Platform& platform_;
  Size visibleSize_;
  Resources resources_;
  Random random_;
  TouchRouter touches_;
  std::uint64_t stepCount_ = 0;
  int frameRate_ = 0;
  // Entries keep their address while a handler adds more.
  std::vector<std::unique_ptr<Subscription>> subscriptions_;
  std::vector<std::unique_ptr<StepFunction>> stepFunctions_;
  std::vector<Node*> busyNodes_;
  int darkness_ = 0;  // In steps of the fade, up to `fullDarkness_`.
  int fullDarkness_ = 1;
  std::unique_ptr<Node> overlay_;
  std::unique_ptr<Node> scene_;
  std::unique_ptr<Node> nextScene_;
};

}  // namespace engine
