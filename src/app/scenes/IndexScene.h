// The home scene, in which every menu lives as a page under the top bar. It is empty until its sheets are in.
#pragma once

#include "app/layers/common/Layer.h"

namespace zenith {

class IndexScene : public Layer {
 public:
  IndexScene(MyApp& app, const Homecoming& homecoming);

 private:
  void loadSheets();
  void addLayers();
  void addPage();

  Homecoming homecoming_;
};

}  // namespace zenith
