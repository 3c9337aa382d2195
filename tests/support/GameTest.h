// The base of the tests that play the game. A missing or malformed resource fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Game.h"

namespace zenith {

class GameTest : public testing::Test, public Game {
 protected:
  explicit GameTest(const platform::HeadlessOptions& options = {}) : Game(options) {}

  void TearDown() override { EXPECT_THAT(device.log.faults, testing::IsEmpty()); }

  void setDiamonds(std::int64_t amount) {
    profile().increaseDiamond(static_cast<double>(amount - profile().getDiamond()));
  }
  void setCoins(std::int64_t amount) {
    profile().increaseCoins(static_cast<double>(amount - profile().getCoins()));
  }
  // A top bar that is built later adds its credit.
  void setStamina(std::int64_t amount) {
    profile().increaseEnergy(static_cast<double>(amount - profile().getEnergy()));
  }

  std::ptrdiff_t timesHeard(std::string_view effect) const {
    return std::count(device.audio.effects.begin(), device.audio.effects.end(), effect);
  }
};

}  // namespace zenith
