// Discards standard error while it lives. The drivers that SDL tries in turn each complain there at length
// about devices that are simply absent; the game says once what that means for the player.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform {

class QuietConsole {
 public:
  QuietConsole() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    console_ = dup(STDERR_FILENO);
    if (console_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietConsole(const QuietConsole&) = delete;
  QuietConsole& operator=(const QuietConsole&) = delete;
  ~QuietConsole() {
    if (console_ < 0) return;
    dup2(console_, STDERR_FILENO);
    close(console_);
  }

 private:
  int console_ = -1;
};

}  // namespace platform
