// The shop: a list of goods for diamonds or coins, one piece a press.
#pragma once

#include <memory>

#include "engine/Node.h"

namespace zenith {

class MyApp;

std::unique_ptr<engine::Node> createShopLayer(MyApp& app);

}  // namespace zenith
