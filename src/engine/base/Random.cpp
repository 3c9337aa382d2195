/*
 * Draws from a 32-bit Mersenne Twister and scales each draw to a fraction, from which whole
 * numbers are taken.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

struct Random::Generator : std::mt19937 {};

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>()) { reseed(seed); }

Random::~Random() = default;

void Random::reseed(std::uint32_t seed) { generator_->seed(seed); }

double Random::fraction() { return static_cast<double>((*generator_)()) / 4294967296.0; }

int Random::between(int low, int high) {
  // For 1 to 6, a fraction of 0.5 gives 1 + int(3.0) = 4. Widening to double first keeps the span
  // from overflowing an int.
  return low + static_cast<int>(fraction() * (static_cast<double>(high) - low + 1));
}

}  // namespace engine
