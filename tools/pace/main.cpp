// Measures the game in a real window, with real saves, while the pilot plays (see docs/performance.md).
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <numeric>

#include "app/rules/Attack.h"
#include "app/tables/dataProp.h"
#include "config.h"
#include "pilot/Pilot.h"
#include "platform/sdl/SdlWindow.h"

namespace zenith {
namespace {

constexpr std::string_view kUsage = "usage: pace DIR LEVEL | pace DIR --memory";

template <class Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void printTimes(std::string_view what, std::vector<double> times) {
  std::ranges::sort(times);
  fmt::print("{} ms: mean {:.2f}, 99th percentile {:.2f}, worst {:.2f}\n", what,
             std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()),
             times[times.size() * 99 / 100], times.back());
}

double residentMegabytes() {
  double size = 0;
  double pages = 0;
  std::ifstream("/proc/self/statm") >> size >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Equips the lines that fire the most bullets, at the lowest level that matches the enemy's power.
void equipAgainst(DataUser& profile, int enemyPower) {
  // By quality; the columns are those of `kSlots`.
  constexpr std::array<std::array<int, kSlots.size()>, kTopQuality> kPieces{
      {{1, 28, 19, 10}, {2, 29, 20, 11}, {7, 34, 21, 16}, {8, 35, 26, 17}, {9, 36, 27, 18}}};
  for (int level = 1; level <= kTopEquipLevel; ++level) {
    for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
      EquipRecord& piece = profile.getEquipped(kSlots[slot]);
      piece.id = kPieces[(level - 1) / kLevelsPerQuality][slot];
      piece.level = level;
    }
    if (profile.getCombatPower() >= enemyPower) return;
  }
}

class Stopwatch {
 public:
  explicit Stopwatch(const std::string& home)
      : game_({.home = home, .realGraphics = &window_, .syncsFiles = true}) {}

  // Draws every step, as fast as the window allows.
  void measureFrames(int level) {
    start(level);
    pilot::Pilot pilot(game_);
    std::vector<double> steps;
    std::vector<double> frames;
    while (!pilot.field().hasEnded()) {
      steps.push_back(millisecondsOf([&] { pilot.step(); }));
      frames.push_back(steps.back() + millisecondsOf([&] { show(); }));
    }
    printTimes("step", steps);
    printTimes("frame", frames);
    fmt::print("slowest second: {:.0f} frames\n", 1000 / slowestMean(frames, 60));
  }

  // Plays levels 1 to 10 ten times over, by way of the map, and draws a frame now and then.
  void measureMemory() {
    game_.skipTutorial();
    for (int battle = 1; battle <= 100; ++battle) {
      start((battle - 1) % 10 + 1);
      pilot::Pilot pilot(game_);
      for (int step = 0; !pilot.field().hasEnded(); ++step) {
        pilot.step();
        if (step % 120 == 0) show();
      }
      game_.waitFor("bar_top");
      game_.app().enterMapScene();
      show();
      game_.device.audio.effects.clear();  // A record that the real game does not keep.
      if (battle % 10 == 0) fmt::print("after {} battles: {:.1f} MB\n", battle, residentMegabytes());
    }
  }

 private:
  static double slowestMean(const std::vector<double>& times, std::ptrdiff_t count) {
    double slowest = 0;
    for (auto first = times.begin(); times.end() - first >= count; ++first) {
      slowest = std::max(slowest, std::reduce(first, first + count));
    }
    return slowest / static_cast<double>(count);
  }

  void start(int level) {
    const auto info = dataLevel::getLevelInfo(level);
    if (!info) throw std::runtime_error(std::string(kUsage));
    equipAgainst(game_.profile(), info->enemyPower);
    game_.app().enterLoadingScene(level, info->enemyPower);
  }

  void show() {
    SDL_PumpEvents();
    game_.stage().draw(picture_);
    window_.present(picture_);
  }

  platform::SdlWindow window_{"pace", {CONFIG_SCREEN_WIDTH, CONFIG_SCREEN_HEIGHT}};
  Game game_;
  engine::DrawList picture_;
};

}  // namespace
}  // namespace zenith

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::runtime_error(std::string(zenith::kUsage));
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // Waiting for the display would hide what a frame costs.
    zenith::Stopwatch stopwatch(argv[1]);
    if (std::string_view(argv[2]) == "--memory") {
      stopwatch.measureMemory();
    } else {
      stopwatch.measureFrames(std::atoi(argv[2]));
    }
  } catch (const std::exception& error) {
    std::cerr << "pace: " << error.what() << '\n';
    return 1;
  }
}
