// The desktop platform. Its window stands in for an Android phone: the mouse is a finger, Esc is the back
// key, and calls to the host become log lines.
#pragma once

#include "engine/Stage.h"

namespace platform {

class SdlPlatform {
 public:
  struct Settings {
    std::string name;  // Of the writable folder.
    std::string title;
    engine::Size screen;  // In points.
  };

  // Throws, with a message for the player, when there is no display or the resources have not been baked.
  explicit SdlPlatform(const Settings& settings);
  ~SdlPlatform();

  engine::Platform& interfaces();
  // Drives the stage until the window is closed or the game quits. A minimised game stands still.
  void run(engine::Stage& stage, const std::function<void()>& onLowMemory);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
