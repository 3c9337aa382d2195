// The base of dialogs and briefings: a layout whose panel grows when it opens and shrinks when it closes.
#pragma once

#include "app/layers/common/Layer.h"

namespace zenith {

enum class PopupStyle { PopupBounce, PopupQuick, PopupZoom, PopupSlotZoom };

class Popup : public Layer {
 public:
  // Plays the closing animation, stays for `lingerSeconds` more and then removes the popup. From this call on
  // its controls ignore taps, so nothing is done twice.
  void close(float lingerSeconds = 0);
  bool isClosing() const { return !root.isEnabled(); }

 protected:
  // Loads the layout and starts the opening animation on its widget `panelName`.
  Popup(MyApp& app, std::string_view layout, std::string_view panelName, PopupStyle style);

  ui::Panel& root;
  ui::Widget& panel;

 private:
  PopupStyle style_;
};

}  // namespace zenith
