// The count on the top bar's task badge, which runs in every frame of the menus. Its budget is 50
// microseconds with 2,000 pieces in the depot.
#include <benchmark/benchmark.h>

#include "app/rules/Tasks.h"
#include "support/Game.h"

namespace zenith::bench {
namespace {

void badgeCount(benchmark::State& state) {
  Game game;
  for (int piece = 0; piece < state.range(0); ++piece) {
    game.profile().gift_addEquipment(1 + piece % kEquipmentCount);
  }
  for ([[maybe_unused]] auto frame : state) benchmark::DoNotOptimize(rules::getIconNum(game.profile()));
}

BENCHMARK(badgeCount)->Name("menus/badge")->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zenith::bench
