/*
 * Turns pages by sliding the content sideways to the resting place of the current page. A drag
 * moves it freely between the first and last page, a release picks the page, and the per-step
 * update closes the gap until jumpToPage settles it.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

namespace ui {
namespace {

constexpr float kShareDraggedToTurn = 0.3f;
constexpr float kStepsOfMomentum = 8;
constexpr float kShareCoveredEachStep = 0.22f;

}  // namespace

PageView::PageView(engine::Stage& stage) : DragView(stage) {
  setUpdate([this] { turn(); });
}

Widget& PageView::addPage() {
  // The count before adding is the new page's index: with a width of 400, the third page lies at
  // 800.
  const float x = -restingX(content().childCount());
  auto& page = content().emplace<Widget>();
  page.setAnchor({0, 0});
  page.setPosition({x, 0});
  page.setSize(size());
  page.setClipsChildren(true);
  return page;
}

void PageView::scrollToPage(int index) {
  current_ = std::clamp(index, 0, std::max(0, content().childCount() - 1));
  turning_ = true;
}

void PageView::jumpToPage(int index) {
  scrollToPage(index);
  turning_ = false;
  content().setPosition({restingX(current_), 0});
  if (const auto handler = settledHandler_) handler();
}

void PageView::drag(Vec2 offset) {
  const float last = restingX(std::max(0, content().childCount() - 1));
  content().setPosition({std::clamp(content().position().x + offset.x, last, 0.f), 0});
}

void PageView::release(Vec2 velocity) {
  // With a width of 400, a drag of -50 released at -10 a step gives -130, past the 120 needed, so
  // the next page comes.
  const float pull = content().position().x - restingX(current_) + velocity.x * kStepsOfMomentum;
  const float enough = size().width * kShareDraggedToTurn;
  scrollToPage(current_ + (pull < -enough ? 1 : 0) - (pull > enough ? 1 : 0));
}

void PageView::turn() {
  if (!turning_ || isHeld()) return;
  const float x = content().position().x;
  const float remaining = restingX(current_) - x;
  if (std::abs(remaining) < 1) return jumpToPage(current_);
  content().setPosition({x + remaining * kShareCoveredEachStep, 0});
}

}  // namespace ui
