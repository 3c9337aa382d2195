// The battle's pause dialog. Resuming hides it for a count of three, after which the battle continues.
#pragma once

#include "app/layers/common/Layer.h"

namespace zenith {

class PauseDialog : public Layer {
 public:
  explicit PauseDialog(MyApp& app);

 private:
  void countDown();
};

}  // namespace zenith
