// What a won battle earns and costs.
#pragma once

#include "app/rules/BattleResult.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataUser.h"
#include "engine/base/Random.h"

namespace zenith::rules {

inline constexpr int kMostStars = 3;

struct Spoils {
  int stars = 0;
  int coins = 0;              // None for a level's second and later three-star wins.
  std::vector<ItemId> drops;  // Best first.
};

int starsForLife(double percentLeft);

// Rolls the level's drop list and keeps as many as it allows, equipment before the rest. Best first.
std::vector<ItemId> rollDrops(const LevelInfo& level, engine::Random& random);

// Grants the drops and coins, records the win, takes the stamina, counts the daily task and saves.
Spoils grantVictory(DataUser& profile, const BattleResult& result, engine::Random& random);

}  // namespace zenith::rules
