// A view of pages side by side, turned by swiping. It uses its own per-step update.
#pragma once

#include "engine/ui/DragView.h"

namespace ui {

class PageView : public DragView {
 public:
  explicit PageView(engine::Stage& stage);

  // Appends an empty page of the view's size.
  Widget& addPage();
  // The page that the view rests on or is turning to, from 0.
  int currentPage() const { return current_; }
  void scrollToPage(int index);
  void jumpToPage(int index);
  // Called whenever the view comes to rest on a page, also on the one it came from.
  void onSettled(std::function<void()> handler) { settledHandler_ = std::move(handler); }

 private:
  bool isGliding() const override { return turning_; }
  void grab() override { turning_ = false; }
  void drag(Vec2 offset) override;
  void release(Vec2 velocity) override;
  void turn();
  float restingX(int index) const { return -size().width * static_cast<float>(index); }

  int current_ = 0;
  bool turning_ = false;
  std::function<void()> settledHandler_;
};

}  // namespace ui
