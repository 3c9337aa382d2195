// The battle's pause dialog. Resuming hides it for a count of three, after which the battle continues.
#pragma once

#include "app/MyApp.h"

namespace zenith {

std::unique_ptr<Node> newPauseDialog(MyApp& app);

}  // namespace zenith
