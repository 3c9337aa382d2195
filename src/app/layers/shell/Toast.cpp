/*
 * Puts an image with a centred label straight into the scene and leaves its whole life to one
 * action, so callers hold nothing and have nothing to clean up.
 */
#include "app/layers/shell/Toast.h"

#include "app/MyApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zenith::Toast {

void show(MyApp& app, std::string_view text, float delay) {
  auto& box = app.scene().add(std::make_unique<ui::Image>(app.stage, "res/cui/newui/gongyongtishixiao.png"),
                              kOverlayZ);
  box.setSize({600, 200});
  box.setPosition(app.display.centre);

  auto& label = box.emplace<ui::Label>(text, ui::kSystemFont, 30.f);
  label.setPosition(box.size().centre());
  label.setFitSize({550, 160});

  // At the default delay of 1.5 the box is gone after 2.5 seconds.
  box.runAction(act::sequence(
      {act::delay(delay), act::together({act::moveBy(1, {0, 60}), act::fadeOut(1)}), act::removeSelf()}));
}

}  // namespace zenith::Toast
