// How the baker reports a fault in a source.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace bake {

template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Runs `work`; if that fails, the message says where.
template <typename Work>
auto within(std::string_view place, const Work& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    fail("{}: {}", place, error.what());
  }
}

}  // namespace bake
