// What it costs to open the lists of owned items, and to scroll them by one frame, as the depot grows.
#include <benchmark/benchmark.h>

#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/hangar/SelectEquimentLayer.h"
#include "engine/ui/ListView.h"
#include "support/Game.h"

namespace zenith::bench {
namespace {

using Opener = void (*)(MyApp&);

void consolidateGrid(MyApp& app) { app.enterConsolidateScene(Slot::Body); }
void depot(MyApp& app) { app.enterDepotScene(); }
void equipmentList(MyApp& app) {
  app.scene().add(std::make_unique<EquipmentLayer>(app, Slot::Body), kOverlayZ);
}
void picker(MyApp& app) {
  app.scene().add(std::make_unique<SelectEquimnetLayer>(app, Slot::Body, [](EquipRecord&) {}), kOverlayZ);
}

// A game on a blank page, with a depot of bodies, all of which each of the four lists shows.
class Hoard : public Game {
 public:
  explicit Hoard(std::int64_t items) {
    skipTutorial();
    enterHome();
    scene().removeChildByTag(kPageTag);
    // Its task badge reads the whole depot in every frame, and has a benchmark of its own.
    scene().removeChildByTag(kTopBarTag);
    for (std::int64_t i = 0; i < items; ++i) profile().gift_addEquipment(1 + static_cast<int>(i % 9));
  }

  void frame() {
    step();
    stage().draw(list_);
  }

  // Removes the layer that holds the list.
  void close() {
    Node* layer = findNode<ui::ListView>();
    while (layer->parent() != &scene()) layer = layer->parent();
    layer->removeFromParent();
    stage().tidy();
  }

 private:
  engine::DrawList list_;
};

void openList(benchmark::State& state, Opener open) {
  Hoard game(state.range(0));
  for ([[maybe_unused]] auto round : state) {
    open(game.app());
    game.frame();
    game.close();
  }
}

// A fast scroll through the middle of the list, to and fro, in which a new row comes into sight every few
// frames.
void scrollList(benchmark::State& state, Opener open) {
  constexpr float kPointsEachFrame = 40;
  constexpr int kFramesEachWay = 50;
  Hoard game(state.range(0));
  open(game.app());
  ui::ListView& list = *game.findNode<ui::ListView>();
  list.scrollToRow(list.rowCount() / 2);
  int frames = 0;
  for ([[maybe_unused]] auto round : state) {
    const bool isDownward = frames++ / kFramesEachWay % 2 == 0;
    list.scrollTo(list.offset() + (isDownward ? kPointsEachFrame : -kPointsEachFrame));
    game.frame();
  }
}

void opening(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(10);
}

void scrolling(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Iterations(1000);
}

BENCHMARK_CAPTURE(openList, grid, consolidateGrid)->Apply(opening);
BENCHMARK_CAPTURE(openList, depot, depot)->Apply(opening);
BENCHMARK_CAPTURE(openList, equipment, equipmentList)->Apply(opening);
BENCHMARK_CAPTURE(openList, picker, picker)->Apply(opening);
BENCHMARK_CAPTURE(scrollList, grid, consolidateGrid)->Apply(scrolling);
BENCHMARK_CAPTURE(scrollList, depot, depot)->Apply(scrolling);
BENCHMARK_CAPTURE(scrollList, equipment, equipmentList)->Apply(scrolling);
BENCHMARK_CAPTURE(scrollList, picker, picker)->Apply(scrolling);

}  // namespace
}  // namespace zenith::bench
