// The two ways to grow a piece of equipment.
#pragma once

namespace zenith::rules {

enum class Payment {
  Normal,  // Items from the depot, and coins.
  OneKey,  // Diamonds alone.
};

}  // namespace zenith::rules
