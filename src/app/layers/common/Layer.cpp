/*
 * Sizes a layer to the display, and gives it layouts and controls that click before they act. The
 * tap handler keeps the audio object, not the layer.
 */
#include "app/layers/common/Layer.h"

#include "engine/ui/Layout.h"

namespace zenith {

Layer::Layer(MyApp& app) : Node(app.stage), app(app), display(app.display) { setSize(display.size); }

ui::Panel& Layer::addLayout(std::string_view path, int z) { return add(ui::loadLayout(stage(), path), z); }

void Layer::onClick(ui::Widget& control, std::function<void()> action) {
  control.onTap([&audio = app.audioUtil, action = std::move(action)] {
    audio.playEffect(GAME_SOUND.TOUCH_EFFECT);
    action();
  });
}

}  // namespace zenith
