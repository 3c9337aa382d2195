// The details of the four equipped pieces, one on each tab, and the ways on to consolidating, advancing and
// exchanging the piece that is shown.
#pragma once

#include "app/layers/common/ItemInfo.h"
#include "app/layers/common/Popup.h"

namespace zenith {

struct SlotInfoOptions {
  int tag = engine::kNoTag;  // Of the dialog on the scene.
  int skillLineBytes = 0;    // Where the skill's description is broken anew; 0 keeps its own lines.
};

class SlotInfoDialog : public Popup {
 public:
  // Opens the dialog on the running scene. It and its tutorial arrow leave with `page`.
  static void showDialog(MyApp& app, Node& page, Slot slot, const SlotInfoOptions& options = {});

  SlotInfoDialog(MyApp& app, Slot slot, int skillLineBytes);

 private:
  void bind(std::string_view button, std::function<void()> action);
  void dswitch(Slot slot);
  void initEData();
  void showSkill(const ItemInfo& piece);
  void showGuide();

  ui::Widget& details_;
  const int skillLineBytes_;
  Slot slot_;
  Handle<> arrow_;
};

}  // namespace zenith
