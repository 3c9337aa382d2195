// The task list, where the player claims rewards. Its rows keep their order for as long as it is open.
#pragma once

#include <functional>
#include <memory>

#include "engine/Node.h"

namespace zenith {

class MyApp;

struct TaskListParam {
  std::function<void()> handler2;  // Runs after every press of a claim button.
};

std::unique_ptr<engine::Node> createTaskLayer(MyApp& app, TaskListParam param);

}  // namespace zenith
