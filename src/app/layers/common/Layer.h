// The base of the game's scenes, pages and overlays: a node of the screen's size that knows the application.
#pragma once

#include "app/MyApp.h"
#include "engine/ui/Panel.h"

namespace zenith {

class Layer : public Node {
 public:
  explicit Layer(MyApp& app);

 protected:
  // Loads a layout into this layer and returns its root.
  ui::Panel& addLayout(std::string_view path, int z = 0);
  // What nearly every control does on release: the click sound, then its action.
  void onClick(ui::Widget& control, std::function<void()> action);

  MyApp& app;
  const Display& display;
};

}  // namespace zenith
