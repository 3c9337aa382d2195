/*
 * Draws a row of dots between two levels, each dot turned to point along the straight line from
 * the first to the last.
 */
#include "app/layers/home/MapRoad.h"

#include <span>

#include "app/rules/MapProgress.h"

namespace zenith {

MapRoad::MapRoad(engine::Stage& stage, int fromLevel, Look look)
    : Node(stage),
      picture_(stage.resources().picture(look == Look::Lit ? "load.png" : "loadGray.png")),
      dots_(rules::roadDots(fromLevel)),
      shownDots_(dots_.size()) {}

void MapRoad::draw(engine::DrawList& list, const engine::Brush& brush) const {
  if (!picture_) return;
  const Vec2 way = dots_.back() - dots_.front();
  // The padding is one picture width on each side. With ends (0, 0) and (30, 40) and a width of
  // 10, the box is 50 by 60 around (15, 20).
  const Rect extent = Rect::around(dots_.front() + way / 2, {std::abs(way.x) + 2 * picture_->size.width,
                                                             std::abs(way.y) + 2 * picture_->size.width});
  if (!brush.transform.bounds(extent).intersects(list.clip())) return;

  // The first and last dots must differ, since this divides by their distance.
  const Vec2 ahead = way / way.length();
  for (const Vec2 dot : std::span(dots_).first(shownDots_)) {
    const engine::Transform alongRoad{.xAxis = ahead, .yAxis = {-ahead.y, ahead.x}, .origin = dot};
    list.addFrame({brush.transform * alongRoad, brush.color}, Rect::around({}, picture_->size), *picture_);
  }
}

}  // namespace zenith
