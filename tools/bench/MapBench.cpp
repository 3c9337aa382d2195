// What it costs to open the world map with every level cleared, and to step and draw one frame of a fling.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/tables/dataLevel.h"
#include "support/Game.h"

namespace zenith::bench {
namespace {

void openClearedMap(Game& game) {
  game.skipTutorial();
  game.enterHome();
  game.profile().user_data.levels.assign(dataLevel::getLevelCnt(), {.star = 3});
  game.app().enterMapScene();
}

void openMap(benchmark::State& state) {
  Game game;
  openClearedMap(game);
  for ([[maybe_unused]] auto round : state) {
    game.app().enterMapScene();
    game.step();
  }
}

// Flings at top speed, two up the map and two down again. The counter shows how little of the map is drawn.
void flingMap(benchmark::State& state) {
  constexpr int kFramesEachFling = 250;
  Game game;
  openClearedMap(game);
  engine::DrawList list;
  std::size_t mostQuads = 0;
  int frames = 0;
  for ([[maybe_unused]] auto round : state) {
    if (frames % kFramesEachFling == 0) {
      const bool isUpward = frames / kFramesEachFling % 4 < 2;
      game.drag({5, 400}, {5, isUpward ? 300.f : 500.f}, 0);
    }
    ++frames;
    game.step();
    game.stage().draw(list);
    mostQuads = std::max(mostQuads, list.quads().size());
  }
  state.counters["most-quads"] = static_cast<double>(mostQuads);
}

BENCHMARK(openMap)->Name("map/open")->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(flingMap)->Name("map/fling-frame")->Unit(benchmark::kMicrosecond)->Iterations(4000);

}  // namespace
}  // namespace zenith::bench
