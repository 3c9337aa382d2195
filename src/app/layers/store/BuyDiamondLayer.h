// The coin exchange: a list of offers of coins for diamonds.
#pragma once

#include <memory>

#include "engine/Node.h"

namespace zenith {

class MyApp;

std::unique_ptr<engine::Node> createBuyDiamondLayer(MyApp& app);

}  // namespace zenith
