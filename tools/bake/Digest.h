// A hash of a series of texts (64-bit FNV-1a), the same on every machine.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace bake {

class Digest {
 public:
  Digest& add(std::string_view text) {
    for (const char c : text) mix(static_cast<unsigned char>(c));
    mix(text.size());
    return *this;
  }

  std::string text() const { return fmt::format("{:016x}", state_); }

 private:
  void mix(std::uint64_t value) { state_ = (state_ ^ value) * 0x100000001b3; }

  std::uint64_t state_ = 0xcbf29ce484222325;
};

}  // namespace bake
