// Runs the whole game without a window, from commands on standard input (see docs/architecture.md).
#include <fmt/core.h>

#include <iomanip>
#include <iostream>
#include <span>
#include <sstream>

#include "drive/Commands.h"
#include "support/ParseNumber.h"

namespace {

constexpr std::string_view kUsage =
    "usage: drive --home DIR [--seed N] [--now 2026-01-31T23:50:00] [--height 960]";

engine::DateTime parseTime(const std::string& text) {
  std::tm time{};
  // get_time sets the stream's fail bit when the text does not follow the pattern, which makes the
  // condition true.
  if (!(std::istringstream(text) >> std::get_time(&time, "%Y-%m-%dT%H:%M:%S"))) {
    throw std::runtime_error(fmt::format("\"{}\" is not a time", text));
  }
  return engine::DateTime::fromCalendar(time);
}

platform::HeadlessOptions parseOptions(std::span<char*> arguments) {
  platform::HeadlessOptions options;
  // Options are taken in pairs of name and value, so a last word without a partner is left over.
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    const std::string_view option = arguments[0];
    if (option == "--home") {
      options.home = arguments[1];
    } else if (option == "--seed") {
      options.seed = zenith::parseNumber<std::uint32_t>(arguments[1]);
    } else if (option == "--now") {
      options.now = parseTime(arguments[1]);
    } else if (option == "--height") {
      options.height = zenith::parseNumber<std::uint16_t>(arguments[1]);
    } else {
      // Leaves the unknown option in the span, which the check below turns into the usage error.
      break;
    }
  }
  // Refuses leftover words, a missing --home, which has to be given, and a height of 0.
  if (!arguments.empty() || options.home.empty() || options.height < 1) {
    throw std::runtime_error(std::string(kUsage));
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // subspan(1) skips the program's name. Commands are read until the input ends, and the exit
    // code is then 0.
    zenith::runCommands(parseOptions(std::span(argv, argc).subspan(1)), std::cin);
  } catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 1;
  }
}
