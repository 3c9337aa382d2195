#include "campaign/Career.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "app/rules/Attack.h"
#include "app/rules/MapProgress.h"
#include "app/rules/Victory.h"

namespace zenith::campaign {
namespace {

constexpr std::int64_t kSecondsToFullStamina = std::int64_t{kMaxEnergy} * 5 * 60;
// After so many battles spent on growing, the player tries the new level whatever its briefing says.
constexpr int kPatience = 3;
// A loss costs nothing, so it is worth another try.
constexpr int kTriesBeforeGrowing = 2;

}  // namespace

int Battle::stars() const { return isWon() ? rules::starsForLife(report.lifePercent) : 0; }

platform::HeadlessOptions deviceFor(std::uint32_t seed) {
  constexpr int kSecondsInAYear = 365 * 24 * 60 * 60;
  platform::HeadlessOptions device{.seed = seed};
  device.now = engine::DateTime::fromSeconds(device.now.toSeconds() +
                                             engine::Random(seed).between(0, kSecondsInAYear));
  return device;
}

Career::Career(const platform::HeadlessOptions& device, const pilot::Skill& skill)
    : game_(device), skill_(skill), quartermaster_(game_.app()) {
  game_.enterHome();
}

Battle Career::playBattle() {
  DataUser& profile = game_.profile();
  // The tutorial leads straight into the first battle.
  if (battles_ > 0) quartermaster_.refit(wantedPower());
  const LevelInfo level = dataLevel::getLevelInfo(chooseLevel()).value();
  waitUntilAdmitted(level);

  Battle battle{.level = level.id, .equipment = profile.user_data.prop, .power = profile.getCombatPower()};
  game_.app().enterLoadingScene(level.id, level.enemyPower);
  battle.report = pilot::fight(game_, skill_);
  if (battle.report.outcome == Outcome::Open) throw std::runtime_error("a battle does not end");
  if (!game_.device.log.faults.empty()) throw std::runtime_error(game_.device.log.faults.front());

  battle.isFirstWin = rules::mapProgress(profile).clearedCount > cleared_;
  cleared_ += battle.isFirstWin ? 1 : 0;
  grind_ = battle.isFirstWin ? 0 : grind_ + 1;
  worstGrind_ = std::max(worstGrind_, grind_);
  lossesInARow_ = battle.isWon() ? 0 : lossesInARow_ + 1;
  ++battles_;
  return battle;
}

// The next briefing's figure or, for a player who keeps losing, whatever can be had.
double Career::wantedPower() const {
  if (lossesInARow_ >= kTriesBeforeGrowing) return std::numeric_limits<double>::infinity();
  return dataLevel::getLevelInfo(cleared_ + 1).value().enemyPower;
}

int Career::chooseLevel() {
  const int next = cleared_ + 1;
  if (rules::mapProgress(game_.profile()).isLocked) return levelWithFewestStars();
  const bool isOutgunned =
      game_.profile().getCombatPower() < dataLevel::getLevelInfo(next).value().enemyPower;
  const bool wantsToGrow = lossesInARow_ >= kTriesBeforeGrowing || (isOutgunned && grind_ < kPatience);
  return wantsToGrow ? mostRewardingLevel().value_or(next) : next;
}

// Of those, the earliest, which is the easiest by now.
int Career::levelWithFewestStars() {
  const auto first = game_.profile().getLevels().begin();
  return 1 +
         static_cast<int>(std::ranges::min_element(first, first + cleared_, {}, &LevelRecord::star) - first);
}

// Of the cleared levels that are open today and no longer a risk.
std::optional<int> Career::mostRewardingLevel() {
  std::optional<int> best;
  double bestWorth = 0;
  for (int id = cleared_; id >= 1; --id) {
    const LevelInfo level = dataLevel::getLevelInfo(id).value();
    if (rules::winsLeftToday(level, game_.profile()) == 0 ||
        level.enemyPower > game_.profile().getCombatPower())
      continue;
    if (const double worth = quartermaster_.worthOf(level) / level.engine; worth > bestWorth) {
      best = id;
      bestWorth = worth;
    }
  }
  return best;
}

// The top bar credits the time that has passed when the home scene is entered.
void Career::waitUntilAdmitted(const LevelInfo& level) {
  DataUser& profile = game_.profile();
  const rules::Attacker attacker{.combatPower = profile.getCombatPower(), .acceptsWeakPower = true};
  rules::recordAttempt(profile, level.id);
  for (rules::Refusal refusal{};
       (refusal = rules::checkAttack(level, profile, attacker)) != rules::Refusal::None;) {
    if (refusal == rules::Refusal::DepotFull) throw std::runtime_error("the depot is full");
    game_.device.clock.skip(kSecondsToFullStamina);
    game_.app().enterIndexScene();
    game_.waitFor("bar_top");
  }
}

}  // namespace zenith::campaign
