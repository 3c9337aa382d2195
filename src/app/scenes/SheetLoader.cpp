/*
 * Queues the fixed sheets ahead of the caller's and walks the list by index from its update
 * callback. A step waits for the running load, starts the next one or, past the end, leaves the
 * tree and reports.
 */
#include "app/scenes/SheetLoader.h"

#include "configofgame.h"
#include "engine/Stage.h"

namespace zenith {

SheetLoader::SheetLoader(engine::Stage& stage, const std::vector<std::string_view>& furtherSheets,
                         std::function<void()> done)
    : Node(stage),
      sheets_{GAME_IMAGE.PLAYER_BULLET_FILE, GAME_IMAGE.PROPS_FILE,     GAME_IMAGE.TOUCH_EFFECT_FILE,
              "res/cui/newui/qitatishi",     "res/cui/newui/tongyong",  "res/cui/newui/zhujiemian",
              "res/cui/newui/qitauijiemian", "res/animation/ui_animate"},
      done_(std::move(done)) {
  sheets_.insert(sheets_.end(), furtherSheets.begin(), furtherSheets.end());
  setUpdate([this] { update(); });
}

void SheetLoader::update() {
  if (busy_) return;
  if (next_ == sheets_.size()) {
    removeFromParent();
    return done_();
  }
  busy_ = true;
  // The node may be gone before the load ends, so the callback checks a handle and does not
  // capture this.
  stage().resources().addSheetInBackground(sheets_[next_++], [self = engine::Handle<SheetLoader>(*this)] {
    if (self) self->busy_ = false;
  });
}

}  // namespace zenith
