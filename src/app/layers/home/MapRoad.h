// The dotted road from one level of the world map to the next. It draws its dots itself, and only while it is
// in sight: the map has some two thousand of them.
#pragma once

#include "display.h"

namespace zenith {

class MapRoad : public Node {
 public:
  enum class Look { Lit, Unlit };

  MapRoad(engine::Stage& stage, int fromLevel, Look look);

  std::size_t dotCount() const { return dots_.size(); }
  // Shows only the first so many.
  void setShownDots(std::size_t count) { shownDots_ = std::min(count, dots_.size()); }

 protected:
  void draw(engine::DrawList& list, const engine::Brush& brush) const override;

 private:
  engine::FrameRef picture_;
  std::vector<Vec2> dots_;
  std::size_t shownDots_;
};

}  // namespace zenith
