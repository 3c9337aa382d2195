/*
 * Plays one headless game from lines of text. runCommands owns the game and reads the stream;
 * runCommand splits a line into words and passes it to the game or to a helper here. Errors travel
 * as exceptions, to which runCommands adds the line's number and text, so the first line that
 * fails ends the run. Resource faults are looked for before the first line and after each one.
 */
#include "drive/Commands.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>

#include "engine/Time.h"
#include "pilot/Pilot.h"
#include "soak/Monkey.h"

namespace zenith {
namespace {

using Words = std::vector<std::string>;

Words wordsOf(const std::string& line) {
  std::istringstream stream(line);
  return {std::istream_iterator<std::string>(stream), {}};
}

float numberOf(const std::string& word) {
  float number = 0;
  const char* end = word.data() + word.size();
  // from_chars stops at the first character that does not fit, so "12x" is refused. It does accept
  // "inf" and "nan", hence the second test.
  if (std::from_chars(word.data(), end, number).ptr != end || !std::isfinite(number)) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
  }
  return number;
}

Vec2 pointAt(const Words& words, std::size_t first) {
  return {numberOf(words[first]), numberOf(words[first + 1])};
}

std::string onOneLine(std::string_view text) {
  std::string line;
  for (const char character : text) line += character == '\n' ? "\\n" : std::string(1, character);
  return line;
}

void list(Game& game) {
  for (const ui::Widget* widget : game.widgets()) {
    const auto* label = dynamic_cast<const ui::Label*>(widget);
    // Widgets with neither a name nor a text are left out.
    if (!label && widget->name().empty()) continue;
    const Vec2 centre = widget->worldBounds().centre();
    fmt::print("{}\t{}\t{}\t{}\n", widget->name(), std::lround(centre.x), std::lround(centre.y),
               label ? onOneLine(label->text()) : "");
  }
}

void fight(Game& game) {
  if (pilot::fight(game).outcome == Outcome::Open) throw std::runtime_error("the battle does not end");
}

// The clock is part of the seed, so that a second line does not repeat the first.
void monkey(Game& game, double seconds) {
  soak::Monkey monkey(game,
                      game.device.options.seed + static_cast<std::uint32_t>(game.device.clock.unixSeconds()));
  for (std::int64_t step = 0; static_cast<double>(step) < engine::toSteps(seconds); ++step) monkey.step();
  // Otherwise a finger still down would carry over into the next command.
  monkey.liftFingers();
}

void runCommand(Game& game, const std::string& line) {
  const Words words = wordsOf(line);
  if (words.empty() || words[0].starts_with('#')) return;
  // The number of words counts too, which lets "tap" take either one name or two coordinates. It
  // also guards the indexing below.
  const auto is = [&](std::string_view verb, std::size_t arguments) {
    return words[0] == verb && words.size() == arguments + 1;
  };

  if (is("wait", 1)) return game.wait(numberOf(words[1]));
  if (is("tap", 1)) return game.tap(words[1]);
  if (is("tap", 2)) return game.tap(pointAt(words, 1));
  if (is("drag", 5)) return game.drag(pointAt(words, 1), pointAt(words, 3), numberOf(words[5]));
  if (is("back", 0)) return game.back();
  if (is("list", 0)) return list(game);
  if (is("shot", 1)) return game.shot(words[1]);
  if (is("fight", 0)) return fight(game);
  if (is("monkey", 1)) return monkey(game, numberOf(words[1]));
  throw std::runtime_error("unknown command");
}

void requireResources(const Game& game) {
  if (!game.device.log.faults.empty()) throw std::runtime_error(game.device.log.faults.front());
}

}  // namespace

void runCommands(const platform::HeadlessOptions& options, std::istream& lines) {
  Game game(options);
  requireResources(game);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    try {
      // Blank lines and comments count as well, so the number matches the script.
      ++number;
      runCommand(game, line);
      requireResources(game);
      // A program that drives the game through pipes can read the answer before it sends the next
      // line.
      std::fflush(stdout);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
  }
}

}  // namespace zenith
