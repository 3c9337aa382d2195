// The game's random numbers. The standard distributions differ between libraries, so the mapping from the
// generator is our own: one seed gives one game everywhere.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1);
  ~Random();

  void reseed(std::uint32_t seed);
  // Uniform in [0, 1).
  double fraction();
  // Uniform among the whole numbers from low to high, both included.
  int between(int low, int high);

 private:
  struct Generator;  // Keeps the heavy <random> out of every file that draws a number.
  std::unique_ptr<Generator> generator_;
};

}  // namespace engine
