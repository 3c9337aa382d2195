// What one frame of a crowded battle costs, beside the least that any program must do for such a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <set>

#include "Figures.h"
#include "app/layers/battle/LoadingLayer.h"
#include "app/layers/battle/MainLayer.h"
#include "app/scenes/MainScene.h"
#include "app/tables/dataBoss.h"
#include "support/Game.h"

namespace zenith::bench {
namespace {

constexpr int kEnemies = 20;
constexpr Size kScreen{640, 960};
constexpr float kBulletSpeed = 6;

// Moves the bullets of a flat array, tests each against every box and writes its quad.
void plainLoop(benchmark::State& state, int bulletCount) {
  struct Shot {
    Vec2 position;
    Vec2 velocity;
  };
  engine::Random random;
  const auto anywhere = [&] {
    return Vec2{static_cast<float>(random.fraction()) * kScreen.width,
                static_cast<float>(random.fraction()) * kScreen.height};
  };
  std::vector<Shot> shots(bulletCount);
  for (Shot& shot : shots) shot = {anywhere(), {0, kBulletSpeed}};
  std::vector<Rect> boxes(kEnemies);
  for (Rect& box : boxes) box = Rect::around(anywhere(), {80, 80});
  std::vector<engine::Quad> quads(shots.size());

  for ([[maybe_unused]] auto frame : state) {
    int hits = 0;
    auto quad = quads.begin();
    for (auto& [position, velocity] : shots) {
      position += velocity;
      if (position.y > kScreen.height) position.y = 0;
      for (const Rect& box : boxes) hits += box.contains(position);
      *quad++ = {{{position + Vec2{-8, -8}, {}, {0, 1}},
                  {position + Vec2{8, -8}, {}, {1, 1}},
                  {position + Vec2{8, 8}, {}, {1, 0}},
                  {position + Vec2{-8, 8}, {}, {0, 0}}}};
    }
    benchmark::DoNotOptimize(hits);
    benchmark::DoNotOptimize(quads.data());
    benchmark::ClobberMemory();
  }
}

// Twenty different ships of the campaign that stay on the screen, and never run out of life.
Wave standingWave() {
  Wave wave{.hpFactor = 1e12, .bulletAttackFactor = 1};
  std::set<int> taken;
  for (int level = 1; std::ssize(wave.spawns) < kEnemies; ++level) {
    const LevelScript script = dataLevel::getLevel(level).value();
    for (const Wave& source : script.waves) {
      for (const WaveSpawn& spawn : source.spawns) {
        const bool stays = dataEnemy::getEnemy(spawn.enemyID).value().trace.shape != TraceShape::Straight;
        if (!stays || isBossId(spawn.enemyID) || !taken.insert(spawn.enemyID).second) continue;
        wave.spawns.push_back({.positionID = spawn.positionID, .enemyID = spawn.enemyID});
      }
    }
  }
  wave.spawns.resize(kEnemies);
  return wave;
}

// The whole battle scene, with a steady stream of extra shots on the fighter's side, where each is tested
// against every enemy. Making them, and their hits and bursts, are part of the frame.
class CrowdedBattle {
 public:
  explicit CrowdedBattle(int bulletCount) : bulletCount_(bulletCount), field_(enterBattle()) {
    field_.fighter.getReward(R_PROTECT);
    field_.fighter.setProtectTime(std::numeric_limits<int>::min());
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
  }

  void frame() {
    replaceSpentBullets();
    game_.step();
    game_.stage().draw(list_);
  }

  int liveBullets() const {
    int count = 0;
    for (const Bullet& bullet : field_.playerBullets()) count += bullet.state() == B_STATE_ACTIVE;
    return count;
  }
  std::size_t drawCalls() const { return list_.batches().size(); }
  bool isIntact() const {
    return field_.enemyLayer.childCount() == kEnemies && field_.fighter.isFlying() && !field_.isgamepause() &&
           game_.device.log.faults.empty();
  }

 private:
  static constexpr int kWarmUpFrames = 600;
  static constexpr int kFramesBetweenCounts = 30;

  const Battlefield& enterBattle() {
    game_.skipTutorial();
    rules::BattlePlan plan = rules::planBattle(1, 0, 0, game_.stage().random());
    preloadBattle(game_.app(), plan.script);
    plan.script.waves = {standingWave()};
    game_.stage().showScene(std::make_unique<MainScene>(game_.app(), plan), 0);
    game_.step(2);
    return game_.findNode<MainLayer>()->field();
  }

  // Bursting bullets are still in the layer. They are counted only now and then, to keep that off the clock.
  void replaceSpentBullets() {
    Node& layer = field_.playerBulletLayer;
    if (game_.stage().stepCount() % kFramesBetweenCounts == 0) bursting_ = layer.childCount() - liveBullets();
    const int mostAtOnce = bulletCount_ / 64;             // Keeps the stream even.
    const int wanted = bulletCount_ + bulletCount_ / 16;  // So that it never dips below the count.
    const int missing = std::min(wanted + bursting_ - layer.childCount(), mostAtOnce);
    for (int added = 0; added < missing; ++added) {
      const Vec2 muzzle{static_cast<float>(game_.stage().random().fraction()) * kScreen.width, 0};
      for (auto& bullet : gun_.fire(muzzle, std::nullopt)) layer.add(std::move(bullet));
    }
  }

  int bulletCount_;
  int bursting_ = 0;
  Game game_;
  const Battlefield& field_;
  WeaponList gun_{game_.app().display,
                  {{.bulletType = {.texture = "jt11", .initRate = kBulletSpeed, .attack = 1}}},
                  GAME_IMAGE.PLAYER_BULLET_FILE};
  engine::DrawList list_;
};

void battleFrame(benchmark::State& state, int bulletCount) {
  CrowdedBattle battle(bulletCount);
  std::size_t mostDrawCalls = 0;
  for ([[maybe_unused]] auto frame : state) {
    battle.frame();
    mostDrawCalls = std::max(mostDrawCalls, battle.drawCalls());
  }
  if (!battle.isIntact() || battle.liveBullets() < bulletCount) {
    state.SkipWithError("the battle did not stay as crowded as it was set up");
  }
  state.counters["live-bullets"] = battle.liveBullets();
  state.counters[kDrawCalls] = static_cast<double>(mostDrawCalls);
}

void overFrames(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(10)->DisplayAggregatesOnly();
  benchmark->ComputeStatistics(kBest,
                               [](const std::vector<double>& values) { return std::ranges::min(values); });
}

BENCHMARK_CAPTURE(plainLoop, , 2000)->Name(kFloor)->Apply(overFrames);
BENCHMARK_CAPTURE(battleFrame, , 2000)->Name(kFrame)->Apply(overFrames);
BENCHMARK_CAPTURE(battleFrame, , 20000)->Name(kTenfoldFrame)->Apply(overFrames);

}  // namespace
}  // namespace zenith::bench
