// Loads the menus' sheets in the background, one at a time and at most one a step, then reports and goes.
#pragma once

#include "engine/Node.h"

namespace zenith {

class SheetLoader : public engine::Node {
 public:
  // `furtherSheets` follow those that every menu needs.
  SheetLoader(engine::Stage& stage, const std::vector<std::string_view>& furtherSheets,
              std::function<void()> done);

 private:
  void update();

  std::vector<std::string_view> sheets_;
  std::function<void()> done_;
  std::size_t next_ = 0;
  bool busy_ = false;
};

}  // namespace zenith
