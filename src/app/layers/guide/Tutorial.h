// The tutorial's stored step, and the way in which every screen puts up its overlays: on the running scene,
// above everything, and never for longer than the screen that they belong to.
#pragma once

#include "app/MyApp.h"

namespace zenith::tutorial {

// The values of "GuideProgress".
enum class Step { Done = 0, FirstBattle = 1, Consolidate = 2, Advance = 3, TreasureHunt = 4, Equip = 5 };

inline constexpr int kZ = 987654;
inline constexpr int kScreenArrowTag = 123654;
inline constexpr int kSecondArrowTag = 654123;
// From building a dialog to pointing at one of its buttons, which has come to rest by then.
inline constexpr float kDialogDelaySeconds = 0.3f;
inline constexpr Color kDimming{0, 0, 0, 110};

Step currentStep(const MyApp& app, Step whenMissing);
// Stores the step, which reaches the disk with the store's next flush.
void setStep(MyApp& app, Step step);
// Stores the step and flushes the store.
void advanceTo(MyApp& app, Step step);

// Highlights a rectangle of the screen, or a control, until the highlight or `owner` is removed. It stands
// aside while something from outside `owner` covers the target.
Handle<> pointAt(MyApp& app, Node& owner, const Rect& target, int tag = engine::kNoTag, int z = kZ);
Handle<> pointAt(MyApp& app, Node& owner, const Node& control, int tag = engine::kNoTag, int z = kZ);

struct Text {
  std::string_view text;
  float height = 300;
  float width = 448;  // 0.7 of the screen.
  bool withFighter = false;
  int tag = engine::kNoTag;
  int z = kZ;
};

// Shows a text box below the screen's centre. A tap removes it and then runs `onTap`.
Handle<> say(MyApp& app, Node& owner, const Text& text, std::function<void()> onTap);

}  // namespace zenith::tutorial
