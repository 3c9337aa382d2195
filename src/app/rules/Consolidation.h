// Consolidation: a piece gains levels from the experience of the depot items that it consumes, for coins, or
// goes to the top of its band at once, for diamonds.
#pragma once

#include "app/rules/Depot.h"
#include "app/rules/Payment.h"

namespace zenith::rules {

// Where a piece stands: its level, and the experience inside that level's bar.
struct Progress {
  int level = 1;
  int experience = 0;

  bool operator==(const Progress&) const = default;
};

inline Progress progressOf(const EquipRecord& piece) { return {piece.level, piece.experience}; }

struct ConsolidatePreview {
  Progress progress;
  double coins = 0;

  // What the balance must hold, and falls by.
  std::int64_t coinsDue() const;
};

// The experience bars of one piece, from its lowest level to its highest.
class LevelBand {
 public:
  struct Bar {
    int experience = 1;
    int price = 0;  // Coins for the whole bar; a part costs in proportion.
  };

  LevelBand(int minLevel, std::vector<Bar> bars) : minLevel_(minLevel), bars_(std::move(bars)) {}
  explicit LevelBand(const EquipSetting& setting);
  explicit LevelBand(const EquipRecord& piece);

  int maxLevel() const { return minLevel_ + static_cast<int>(bars_.size()) - 1; }
  // The highest level with a full bar.
  Progress top() const { return {maxLevel(), bar(maxLevel()).experience}; }
  bool isMaxLevel(Progress progress) const;
  // How full the level's bar is.
  float percent(Progress progress) const;
  std::int64_t remainingToTop(Progress progress) const;
  // Where feeding that much experience leads, and at what price. What goes beyond the top is lost and free.
  ConsolidatePreview calculateConsolidate(Progress from, std::int64_t experience) const;

 private:
  const Bar& bar(int level) const;
  double priceOf(int level, std::int64_t experience) const;

  int minLevel_;
  std::vector<Bar> bars_;
};

// What the target can consume: the depot's resources, then its pieces other than the target.
std::vector<SpareItem> foodFor(DataUser& profile, const EquipRecord& target);
ConsolidatePreview previewConsolidation(const EquipRecord& target, std::span<const SpareItem> food);

enum class ConsolidateOutcome { Done, AtTopLevel, NothingFed, CoinsShort, DiamondsShort };

// Takes the price, raises the target, which is a record of the profile, consumes the food, counts the daily
// tasks and saves. `food` is a part of `foodFor`; the one-key way ignores it. A refusal changes nothing.
ConsolidateOutcome consolidate(DataUser& profile, EquipRecord& target, Payment payment,
                               std::span<const SpareItem> food = {});

}  // namespace zenith::rules
