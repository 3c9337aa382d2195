// What a level's briefing tells, and the checks between its Attack button and the battle. Nothing is spent
// here: only a win is paid for.
#pragma once

#include "app/tables/dataLevel.h"
#include "app/tables/dataUser.h"

namespace zenith::rules {

// In the order of the checks.
enum class Refusal { None, Stamina, WinsUsedUp, WeakPower, DepotFull };

struct Attacker {
  double combatPower = 0;
  bool acceptsWeakPower = false;  // Has been warned of a stronger enemy, and attacks anyway.
};

// Gives the level its record if it has none, as the win screen needs, even when the attack is then refused.
// The level is at most one past the last record.
void recordAttempt(DataUser& profile, int level);
// The first check that fails.
Refusal checkAttack(const LevelInfo& level, const DataUser& profile, const Attacker& attacker);

int winsLeftToday(const LevelInfo& level, const DataUser& profile);

inline constexpr std::size_t kShownDropCount = 4;

// The first few distinct items of a drop list, best first. An id that is no drop is logged and left out.
std::vector<ItemId> shownDrops(const std::vector<DropEntry>& drops, engine::Log& log);

}  // namespace zenith::rules
