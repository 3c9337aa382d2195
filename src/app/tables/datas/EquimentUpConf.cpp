// The advance recipes. They all follow one rule; only the coins are set by hand.
#include "app/tables/datas/Catalogue.h"
#include "app/tables/datas/Rows.h"

namespace zenith::datas {
namespace {

constexpr int kRecipes = 36;

// For the nine pieces of a kind.
constexpr std::array kBodyCoins{2000, 5000, 10000, 8000, 15000, 20000, 15000, 30000, 50000};
constexpr std::array kOtherCoins{1000, 2500, 5000, 4000, 7500, 10000, 7500, 15000, 25000};

AdvanceRecipe recipeOf(int id) {
  const EquipSetting& piece = PEquip()[id - 1];
  const bool endsItsLine = id % 3 == 0;
  const int afterID = endsItsLine ? id : id + 1;
  const ItemId blueprint = 3 * PEquip()[afterID - 1].quality;
  const auto& coins = piece.kind == EquipKind::Body ? kBodyCoins : kOtherCoins;
  return {.id = id,
          .level = piece.maxLevel,
          .afterID = afterID,
          .material1 = id,
          .material2 = blueprint - 2,
          .material3 = blueprint - 1,
          .material4 = blueprint,
          .coins = coins.at((id - 1) % coins.size())};
}

}  // namespace

std::span<const AdvanceRecipe> EquimentUpConf() {
  static const auto rows = tabulate<kRecipes>(recipeOf);
  return rows;
}

}  // namespace zenith::datas
