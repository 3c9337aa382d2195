// Numbers on the tools' command lines.
#pragma once

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace zenith {

// Throws unless the whole text is a number of that type.
template <class Number>
Number parseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  }
  return number;
}

}  // namespace zenith
