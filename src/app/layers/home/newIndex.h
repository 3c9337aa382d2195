// The home page: the equipped fighter in its firing demo, its four slots and combat power, and the ways to
// the map, the treasure hunt, the hangar and the showcase. The tutorial begins here, and the back key quits
// here.
#pragma once

#include "app/layers/common/FiringDemo.h"
#include "app/layers/common/Layer.h"

namespace zenith {

class newIndex : public Layer {
 public:
  explicit newIndex(MyApp& app);

 private:
  void onEnter() override;
  void bindButtons();
  void showSlots();
  void startDemo();

  void showGuide();
  void pointAt(std::string_view button);
  bool isGuiding() const;
  void offerToQuit();

  ui::Panel& root_;
  DemoCycle demoCycle_;
  Handle<> guide_;  // The tutorial's text or arrow.
};

}  // namespace zenith
