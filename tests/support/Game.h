// The whole game without a window, played as a person would: by touches, the back key and waiting. The tests
// and the tools all go through it. What cannot be done, such as tapping a widget that is not there, throws.
#pragma once

#include <functional>

#include "app/MyApp.h"
#include "engine/ui/Label.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zenith {

class Game {
 public:
  // Starts the game, at its splash screen.
  explicit Game(const platform::HeadlessOptions& options = {});
  ~Game();

  // Stops as a killed process would, and starts again from what was saved.
  void restart();

  MyApp& app() { return *app_; }
  DataUser& profile() { return app_->dataUser; }
  engine::KeyValueStore& store() { return app_->store; }
  engine::Stage& stage() { return app_->stage; }
  Node& scene() { return app_->scene(); }

  // Time.

  void step(int steps = 1);
  void wait(double seconds);
  // Steps until the condition holds; throws when it does not within the limit.
  void waitUntil(const std::function<bool()>& condition, double limitSeconds = 30);
  // Waits until such a widget is on screen and the scene takes input.
  void waitFor(std::string_view path, double limitSeconds = 30);

  // Input. A tap takes no time; a dialog needs some (`kPopupSeconds`) before its buttons are in place.

  static constexpr double kPopupSeconds = 0.3;
  void tap(Vec2 point);
  // At the centre of the widget that `find` gives, whatever may lie in front of it.
  void tap(std::string_view path);
  // Taps, and waits for a dialog to have opened or closed.
  void tapAndSettle(std::string_view path);
  void drag(Vec2 from, Vec2 to, double seconds);
  void back();

  // What is on screen. A path is "NAME" or "ANCESTOR/NAME"; a layout's root is named after its file.

  static bool hasPath(const Node& node, std::string_view path);
  // The widgets that are not hidden and whose centre is in sight, back to front.
  std::vector<ui::Widget*> widgets();
  // The front-most of them with that path, or null.
  ui::Widget* find(std::string_view path);
  bool has(std::string_view path) { return find(path) != nullptr; }
  template <class T = ui::Widget>
  T& get(std::string_view path) {
    return dynamic_cast<T&>(require(path));
  }
  const std::string& text(std::string_view path) { return get<ui::Label>(path).text(); }
  // Whether some label holds these words, however its lines are broken.
  bool shows(std::string_view words);
  // The front-most node of a type that is not hidden, or null.
  template <class T>
  T* findNode() {
    T* frontMost = nullptr;
    stage().tidy();
    scene().forEachShown([&](Node& node) {
      if (auto* match = dynamic_cast<T*>(&node)) frontMost = match;
    });
    return frontMost;
  }
  void shot(const std::string& file);

  // Short cuts.

  // Marks the tutorial and the battle's tips as seen.
  void skipTutorial();
  // From the splash screen to the home page.
  void enterHome();

  platform::HeadlessPlatform device;

 private:
  ui::Widget& require(std::string_view path);

  std::unique_ptr<MyApp> app_;
};

}  // namespace zenith
