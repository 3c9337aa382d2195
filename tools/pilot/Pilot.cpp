/*
 * Plays a battle through touches, one tick to a step. A step takes in a view, then steers along
 * the course or answers whatever holds the fight, and last lets the game advance. As the view is
 * late, the pilot adds its own moves since then to the fighter's position in it, so the queue of
 * moves must keep pace with the views. `fight` repeats the step until an outcome or the time
 * limit.
 */
#include "pilot/Pilot.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "app/layers/battle/MainLayer.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "engine/Time.h"

namespace zenith::pilot {
namespace {

constexpr int kMostTicks = 10 * 60 * engine::kStepsPerSecond;
constexpr int kTicksToRead = 30;
constexpr int kMostTicksHeld = 10 * engine::kStepsPerSecond;
constexpr int kTicksBetweenSupplies = 2 * engine::kStepsPerSecond;
constexpr float kLowLifePercent = 35;
constexpr std::size_t kManyBullets = 25;

const Battlefield& awaitBattle(Game& game) {
  try {
    game.waitUntil([&] { return !game.stage().isChangingScene() && game.findNode<MainLayer>(); });
  } catch (const std::runtime_error&) {
    throw std::runtime_error("no battle is running");
  }
  return game.findNode<MainLayer>()->field();
}

}  // namespace

// Members are built in the order of their declaration, and `eyes_` and `course_` need the field
// that `awaitBattle` has waited for. The queue starts with one empty move for each tick of delay.
Pilot::Pilot(Game& game, const Skill& skill)
    : game_(game),
      skill_(skill),
      field_(awaitBattle(game)),
      eyes_(game, field_, skill.reactionTicks),
      hand_(game),
      random_(static_cast<std::uint32_t>(game.device.clock.unixSeconds())),
      course_{field_.fighter.position()},
      unseenMoves_(skill.reactionTicks) {}

void Pilot::step() {
  eyes_.look();
  // An entry is added even if no move follows, or the queue would fall out of step with the views.
  // With a delay of 12 it now holds the 12 moves since the view in use, and this tick's, which is
  // zero until `fly` sets it.
  unseenMoves_.emplace_back();
  if (field_.isgamepause() || !field_.fighter.isFlying()) {
    answerOverlay();
  } else {
    ticksHeld_ = 0;
    fly();
  }
  unseenMoves_.pop_front();
  ++ticks_;
  game_.step();
  if (field_.hasEnded()) hand_.lift();
}

void Pilot::fly() {
  const View* view = eyes_.view();
  if (!view || skill_.speed == 0) return;
  const Vec2 fighter = reckonPosition(*view);
  // Position is reckoned every tick, but the destination only changes here. With a delay of 12 and
  // 10 ticks a thought, the first view comes at tick 12 and the first thought at tick 20 at the
  // earliest.
  if (ticks_ % skill_.ticksPerThought == 0) {
    course_ = chooseCourse(*view, fighter, field_.display.size, skill_, random_);
    useSupplyIfNeeded(*view);
  }
  const Vec2 way = course_.destination - fighter;
  // At speed 12, a way of 30 points is cut to 12 in the same direction, and one of 5 is taken
  // whole, so the fighter does not overshoot.
  unseenMoves_.back() = way.length() > skill_.speed ? way * (skill_.speed / way.length()) : way;
  hand_.drag(unseenMoves_.back());
}

Vec2 Pilot::reckonPosition(const View& view) const {
  return std::accumulate(unseenMoves_.begin(), unseenMoves_.end(), view.fighter);
}

// Supplies are dear, so they are kept for when the battle might be lost.
void Pilot::useSupplyIfNeeded(const View& view) {
  if (!skill_.usesSupplies || ticks_ < nextSupplyTick_ || view.isShielded) return;
  // At 30 percent life with 10 bullets in view, only a cornered pilot goes on; with 25 bullets any
  // pilot does.
  if (view.lifePercent > kLowLifePercent || (!course_.isCornered && view.bullets.size() < kManyBullets)) {
    return;
  }
  // The late view still shows the old danger just after a tap, and without this wait a second
  // supply could go on it.
  nextSupplyTick_ = ticks_ + kTicksBetweenSupplies;
  for (const std::string button : {"battle_hud/Button_2", "battle_hud/Button_1"}) {
    if (game_.has(button) && game_.text(button + "/Label_2") != "0") return hand_.tap(button);
  }
}

// A tip's box goes at any tap, and its arrow at a tap on the target. The offer to revive is cancelled.
void Pilot::answerOverlay() {
  hand_.lift();
  // Counts ticks held in a row, since flying resets it, so a pause that no tap can end does not
  // last forever.
  if (++ticksHeld_ > kMostTicksHeld) throw std::runtime_error("the battle is paused");
  if (ticksHeld_ % kTicksToRead != 0) return;
  if (!field_.fighter.isFlying()) {
    for (const char* cancel : {"buchongxingdongli/Button_2", "xingzuanbuzu_0/Button_10"}) {
      if (game_.has(cancel)) hand_.tap(cancel);
    }
  } else if (const auto* arrow = game_.findNode<GuideLayer>()) {
    hand_.tap(arrow->target().centre());
  } else if (game_.findNode<TextGuideLayer>()) {
    hand_.tap(field_.display.centre);
  }
}

FightReport fight(Game& game, const Skill& skill) {
  Pilot pilot(game, skill);
  const Battlefield& field = pilot.field();
  FightReport report;
  int ticks = 0;
  for (; !field.hasEnded() && ticks < kMostTicks; ++ticks) {
    pilot.step();
    report.peakBullets = std::max(report.peakBullets,
                                  field.enemyBulletLayer.childCount() + field.playerBulletLayer.childCount());
  }
  report.outcome = field.outcome;
  report.seconds = static_cast<double>(ticks) / engine::kStepsPerSecond;
  report.lifePercent = 100 * field.fighter.hp() / field.fighter.fullHp();
  if (field.hasEnded()) game.waitFor(report.outcome == Outcome::Won ? "chenggo" : "shibai");
  return report;
}

}  // namespace zenith::pilot
