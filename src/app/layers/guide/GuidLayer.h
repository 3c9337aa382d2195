// The tutorial's highlight: it dims the screen, frames one control under a bobbing arrow and lets touches
// through to that control only. It is hidden until it is given its target.
#pragma once

#include "app/layers/common/Layer.h"

namespace zenith {

class GuideLayer : public Layer {
 public:
  explicit GuideLayer(MyApp& app);

  // The handler runs at the first touch on the target.
  void showGuideLayer(Vec2 pos, Size size, std::function<void()> handler = {});
  // On the screen.
  const Rect& target() const { return target_; }

 private:
  bool covers(Vec2 point) const;
  engine::Claim touched(Vec2 point);

  Sprite& frame_;
  Node& arrowFoot_;
  Rect target_;
  std::function<void()> handler_;
};

}  // namespace zenith
