/*
 * Works out what a touch could reach right now. The shown nodes are walked from front to back,
 * while the boxes that swallow touches pile up as covers and hide the centres of what lies behind.
 * A tutorial's request ends the walk, which is how `guidedPoint` can find it at the end of the
 * list.
 */
#include "soak/Controls.h"

#include <algorithm>

#include "app/layers/battle/MainLayer.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "app/layers/home/MapNode.h"
#include "engine/ui/DragView.h"

namespace zenith::soak {
namespace {

std::optional<Vec2> pointAskedForBy(const Node& node) {
  if (const auto* highlight = dynamic_cast<const GuideLayer*>(&node)) return highlight->target().centre();
  if (dynamic_cast<const TextGuideLayer*>(&node)) return node.size().centre();
  return std::nullopt;
}

bool swallowsTouches(const ui::Widget& widget) {
  return widget.isTouchable() || dynamic_cast<const ui::DragView*>(&widget);
}

bool invitesATouch(const ui::Widget& widget) {
  // Only the levels that can be chosen are decorated.
  if (dynamic_cast<const MapNode*>(&widget)) return widget.childCount() > 0;
  if (widget.name() == "start_prompt") return true;
  const bool isBackdrop = dynamic_cast<const ui::Panel*>(&widget) != nullptr;
  // A panel covers what is behind it but is no target itself.
  return swallowsTouches(widget) && !isBackdrop && widget.isLive();
}

}  // namespace

std::vector<Control> controlsInReach(Game& game) {
  if (game.stage().isChangingScene()) return {};
  std::vector<const Node*> shown;
  game.stage().tidy();
  game.scene().forEachShown([&](Node& node) { shown.push_back(&node); });

  std::vector<Control> controls;
  std::vector<Rect> covers;
  const auto offer = [&](const Control& control) {
    if (std::ranges::none_of(covers, [&](const Rect& cover) { return cover.contains(control.point); })) {
      controls.push_back(control);
    }
  };
  std::ranges::reverse(shown);
  for (const Node* node : shown) {
    if (const auto* widget = dynamic_cast<const ui::Widget*>(node)) {
      const Rect box = widget->worldBounds();
      // The control is offered before its own box joins the covers, or it would hide itself. A
      // centre outside the clip rectangle, as in a row scrolled out of view, cannot be touched.
      if (invitesATouch(*widget) && widget->clipRect().contains(box.centre())) offer({widget, box.centre()});
      // Only the visible part of a widget covers anything.
      if (swallowsTouches(*widget)) covers.push_back(box.intersection(widget->clipRect()));
    } else if (const auto point = pointAskedForBy(*node)) {
      offer({.point = *point});
      // Nothing behind the request is offered, so an entry without a widget can only be the last.
      break;
    }
  }
  return controls;
}

std::optional<Vec2> guidedPoint(Game& game) {
  const std::vector<Control> controls = controlsInReach(game);
  // If something in front covers the requested point, the list is empty or ends with a widget, and
  // there is no guided point.
  if (controls.empty() || controls.back().widget) return std::nullopt;
  return controls.back().point;
}

bool isInFlight(Game& game) {
  const auto* battle = game.findNode<MainLayer>();
  if (!battle || game.stage().isChangingScene()) return false;
  const Battlefield& field = battle->field();
  return !field.hasEnded() && !field.isgamepause() && field.fighter.isFlying();
}

}  // namespace zenith::soak
