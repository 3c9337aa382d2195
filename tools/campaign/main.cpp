// Proves that the campaign can be won, and that it can be lost (see docs/campaign.md).
#include <fmt/core.h>

#include <iostream>
#include <span>

#include "campaign/Replay.h"
#include "support/ParseNumber.h"

namespace {

using namespace zenith;
using namespace zenith::campaign;

constexpr int kMostBattles = 400;
constexpr int kLongestGrind = 10;
constexpr int kMostMotionlessWins = 30;

struct Options {
  std::uint32_t seed = 1;
  bool still = false;
};

Options parseOptions(std::span<char*> arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    if (option == "--still") {
      options.still = true;
    } else if (option == "--seed" && ++i < arguments.size()) {
      // The condition has already moved i on to the value. A "--seed" at the very end fails there
      // and gets the usage error.
      options.seed = parseNumber<std::uint32_t>(arguments[i]);
    } else {
      throw std::runtime_error("usage: campaign [--seed N] [--still]");
    }
  }
  return options;
}

std::string_view nameOf(Outcome outcome) {
  return outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "unfinished";
}

void print(const Battle& battle) {
  fmt::print("level {} power {:.0f} result {} stars {} seconds {:.0f} peak-bullets {}\n", battle.level,
             battle.power, nameOf(battle.report.outcome), battle.stars(), battle.report.seconds,
             battle.report.peakBullets);
  // Shows each battle as soon as it is over, even when the output goes to a pipe.
  std::fflush(stdout);
}

// The cap on battles ends a career that makes no progress; callers must therefore still ask
// isComplete.
bool goesOn(const Career& career) { return !career.isComplete() && career.battles() < kMostBattles; }

bool canBeWon(std::uint32_t seed) {
  Career career(deviceFor(seed));
  while (goesOn(career)) print(career.playBattle());
  fmt::print("cleared {}/{} battles {} worst-grind {}\n", career.cleared(), dataLevel::getLevelCnt(),
             career.battles(), career.worstGrind());
  // A complete campaign still fails if 11 battles in a row brought no first win; 10 are accepted.
  return career.isComplete() && career.worstGrind() <= kLongestGrind;
}

bool canBeLost(std::uint32_t seed) {
  Career career(deviceFor(seed));
  int wins = 0;
  while (goesOn(career)) {
    const Battle flown = career.playBattle();
    // Each level has one first win, so each is replayed once and the wins can be set against the
    // number of levels.
    if (!flown.isFirstWin) continue;
    // The pieces are those worn in the first win, so only the skill and the device differ. Adding
    // the level to the seed gives each replay its own device.
    const Battle still =
        replay(deviceFor(seed + flown.level), flown.level, pilot::kMotionless, flown.equipment);
    print(still);
    wins += still.isWon() ? 1 : 0;
  }
  // With levels left out, a low number of wins would prove nothing.
  if (!career.isComplete()) throw std::runtime_error("the pilot has not cleared every level");
  fmt::print("won {}/{}\n", wins, dataLevel::getLevelCnt());
  return wins <= kMostMotionlessWins;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = parseOptions(std::span(argv, argc).subspan(1));
    // The exit code is 0 when the claim holds, 1 when it does not, and 2 when an exception stopped
    // the run.
    return (options.still ? canBeLost(options.seed) : canBeWon(options.seed)) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "campaign: " << error.what() << '\n';
    return 2;
  }
}
