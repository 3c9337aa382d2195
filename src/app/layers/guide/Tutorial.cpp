#include "app/layers/guide/Tutorial.h"

#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/TextGuideLayer.h"

namespace zenith::tutorial {
namespace {

constexpr std::string_view kStepKey = "GuideProgress";

template <class Overlay>
Overlay& addOverlay(MyApp& app, Node& owner, int z, int tag) {
  // A battle empties the caches, and the home scene does not load this sheet again.
  app.display.addSpriteFramesWithFile(GAME_IMAGE.GUIDE_FILE);
  Overlay& overlay = app.scene().add(std::make_unique<Overlay>(app), z, tag);
  overlay.leaveWith(owner);
  return overlay;
}

// Whether a dialog or list from elsewhere, such as the top bar's, lies over a screen's control.
bool isHidden(MyApp& app, const Node& owner, const Rect& target) {
  const Node* cover = engine::TouchRouter::coverAt(app.scene(), target.centre());
  const bool isOwnOverlay =
      dynamic_cast<const GuideLayer*>(cover) || dynamic_cast<const TextGuideLayer*>(cover);
  return cover && !isOwnOverlay && !cover->isDescendantOf(owner);
}

}  // namespace

Step currentStep(const MyApp& app, Step whenMissing) {
  return static_cast<Step>(app.store.getInteger(kStepKey, static_cast<int>(whenMissing)));
}

void setStep(MyApp& app, Step step) { app.store.setInteger(kStepKey, static_cast<int>(step)); }

void advanceTo(MyApp& app, Step step) {
  setStep(app, step);
  app.store.flush();
}

Handle<> pointAt(MyApp& app, Node& owner, const Rect& target, int tag, int z) {
  auto& highlight = addOverlay<GuideLayer>(app, owner, z, tag);
  highlight.showGuideLayer(target.centre(), target.size());
  // A page can change under an open dialog, which could then be neither answered nor passed.
  highlight.setUpdate(
      [&app, &owner, &highlight, target] { highlight.setVisible(!isHidden(app, owner, target)); });
  return highlight;
}

Handle<> pointAt(MyApp& app, Node& owner, const Node& control, int tag, int z) {
  return pointAt(app, owner, control.worldBounds(), tag, z);
}

Handle<> say(MyApp& app, Node& owner, const Text& text, std::function<void()> onTap) {
  auto& box = addOverlay<TextGuideLayer>(app, owner, text.z, text.tag);
  const auto show =
      text.withFighter ? &TextGuideLayer::showTextGuideLayerWithPlayer : &TextGuideLayer::showTextGuideLayer;
  (box.*show)(text.text, app.display.centre - Vec2{0, 100}, {text.width, text.height},
              [&box, onTap = std::move(onTap)] {
                box.removeFromParent();
                onTap();
              });
  return box;
}

}  // namespace zenith::tutorial
