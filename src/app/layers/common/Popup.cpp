/*
 * Runs a popup's opening and closing as scale actions on its panel, both read from one Motion for
 * the style. A popup opens as it is built. close() disables the root, plays the motion backwards
 * and removes the popup.
 */
#include "app/layers/common/Popup.h"

namespace zenith {
namespace {

// Closing is opening in reverse.
struct Motion {
  float smallest = 0;
  float growSeconds = 0;
  float peak = 1;
  float settleSeconds = 0;
};

Motion motionOf(PopupStyle style) {
  switch (style) {
    // Opens from 0 to 1.1 in 0.15 seconds and settles to 1 in 0.1; closing swells to 1.1 first,
    // then shrinks to 0.
    case PopupStyle::PopupBounce: return {.growSeconds = 0.15f, .peak = 1.1f, .settleSeconds = 0.1f};
    case PopupStyle::PopupQuick: return {.growSeconds = 0.1f};
    case PopupStyle::PopupZoom: return {.smallest = 0.2f, .growSeconds = 0.2f};
    case PopupStyle::PopupSlotZoom: return {.smallest = 0.1f, .growSeconds = 0.2f};
  }
  return {};
}

}  // namespace

Popup::Popup(MyApp& app, std::string_view layout, std::string_view panelName, PopupStyle style)
    : Layer(app), root(addLayout(layout)), panel(root.get(panelName)), style_(style) {
  const Motion motion = motionOf(style);
  panel.setScale(motion.smallest);
  panel.runAction(
      act::sequence({act::scaleTo(motion.growSeconds, motion.peak), act::scaleTo(motion.settleSeconds, 1)}));
}

void Popup::close(float lingerSeconds) {
  if (isClosing()) return;
  // This is also the mark that isClosing() reads, so a second close() does nothing.
  root.setEnabled(false);
  const Motion motion = motionOf(style_);
  // An opening still under way would pull the panel's scale against the closing.
  panel.stopAllActions();
  panel.runAction(act::sequence({act::scaleTo(motion.settleSeconds, motion.peak),
                                 act::scaleTo(motion.growSeconds, motion.smallest), act::delay(lingerSeconds),
                                 act::call([this] { removeFromParent(); })}));
}

}  // namespace zenith
