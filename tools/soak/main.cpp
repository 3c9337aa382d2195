// Hours of random play, best run under the sanitizers (see docs/soak.md).
#include <fmt/core.h>

#include <iostream>
#include <span>

#include "soak/Soak.h"
#include "support/ParseNumber.h"

namespace {

using namespace zenith;

struct Options {
  std::uint32_t seed = 1;
  std::uint32_t runs = 60;
  int seconds = 600;
};

Options parseOptions(std::span<char*> arguments) {
  Options options;
  // Reads the arguments in pairs. With "--seed 5 --runs" the first pair is taken and the lone
  // "--runs" stays behind, which brings up the usage message below.
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    const std::string_view option = arguments[0];
    if (option == "--seed") {
      options.seed = parseNumber<std::uint32_t>(arguments[1]);
    } else if (option == "--runs") {
      options.runs = parseNumber<std::uint32_t>(arguments[1]);
    } else if (option == "--seconds") {
      // Read as 16 bits without a sign, so a run lasts at most 65535 seconds, about 18 hours.
      options.seconds = parseNumber<std::uint16_t>(arguments[1]);
    } else {
      break;
    }
  }
  if (!arguments.empty()) throw std::runtime_error("usage: soak [--seed FIRST] [--runs N] [--seconds EACH]");
  return options;
}

// False at a finding, of which it leaves a picture.
bool play(soak::Soak& run, int seconds) {
  // Before the run, so that the seed is known if it crashes.
  fmt::print("{}: ", run.description());
  // Without the flush, a crash could lose the line while it is still in the buffer.
  std::fflush(stdout);
  try {
    run.run(seconds);
    fmt::print("sound\n");
    return true;
  } catch (const std::exception& finding) {
    const std::string picture = fmt::format("soak-{}.png", run.game().device.options.seed);
    run.game().shot(picture);
    fmt::print("{} ({})\n", finding.what(), picture);
    return false;
  }
}

bool soakAll(const Options& options) {
  std::uint32_t findings = 0;
  std::map<std::string, std::uint32_t> runsThatSaw;
  for (std::uint32_t i = 0; i < options.runs; ++i) {
    // Each run has its own seed and a new game, so the finding of seed 7 can be repeated with
    // "--seed 7 --runs 1".
    soak::Soak run(options.seed + i);
    findings += play(run, options.seconds) ? 0 : 1;
    // Adding 0 still makes an entry, so a layout that no run has shown is listed with 0 runs.
    for (const auto& [layout, wasSeen] : run.layoutsSeen()) runsThatSaw[layout] += wasSeen ? 1 : 0;
  }
  for (const auto& [layout, count] : runsThatSaw) fmt::print("layout {} runs {}\n", layout, count);
  fmt::print("runs {} hours {:.1f} findings {}\n", options.runs, options.runs * options.seconds / 3600.0,
             findings);
  return findings == 0;
}

}  // namespace

// Exits with 0 when no run had a finding, 1 when one did, and 2 for bad arguments or an exception
// from outside play.
int main(int argc, char** argv) {
  try {
    return soakAll(parseOptions(std::span(argv, argc).subspan(1))) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "soak: " << error.what() << '\n';
    return 2;
  }
}
