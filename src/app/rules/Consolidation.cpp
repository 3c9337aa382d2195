/*
 * Raises a piece either by feeding it depot items or by one payment in diamonds. `LevelBand` does
 * the arithmetic on plain numbers, and both the preview and the real feeding go through
 * `previewConsolidation`, so the price shown is the price taken. `consolidate` first turns away a
 * finished piece; the chosen way then checks the balance before it touches the profile, and
 * `consolidateSuccessful` saves at the end.
 */
#include "app/rules/Consolidation.h"

#include <algorithm>
#include <cmath>

#include "app/rules/Tasks.h"
#include "app/tables/dataProp.h"

namespace zenith::rules {
namespace {

void consolidateSuccessful(DataUser& profile, EquipRecord& target, Progress result) {
  target.level = result.level;
  target.experience = result.experience;
  countTowardDailyTasks(profile, TaskType::Consolidation);  // Writes the whole profile.
}

ConsolidateOutcome feed(DataUser& profile, EquipRecord& target, std::span<const SpareItem> food) {
  if (food.empty()) return ConsolidateOutcome::NothingFed;
  const ConsolidatePreview preview = previewConsolidation(target, food);
  if (preview.coinsDue() > profile.getCoins()) return ConsolidateOutcome::CoinsShort;
  profile.increaseCoins(-static_cast<double>(preview.coinsDue()));
  // The food leaves the depot before the next call, whose save then covers payment, food and new
  // level together.
  discard(profile, food);
  consolidateSuccessful(profile, target, preview.progress);
  return ConsolidateOutcome::Done;
}

ConsolidateOutcome raiseToTop(DataUser& profile, EquipRecord& target) {
  const EquipSetting setting = dataProp::getPlayerEquip(target.id).value();
  if (setting.onekeyConsolidateDiamond > profile.getDiamond()) return ConsolidateOutcome::DiamondsShort;
  profile.increaseDiamond(-setting.onekeyConsolidateDiamond);
  consolidateSuccessful(profile, target, LevelBand(setting).top());
  return ConsolidateOutcome::Done;
}

}  // namespace

// Rounds up, so 10.2 coins cost 11. The check and the deduction both use this figure, which keeps
// the balance from falling below zero.
std::int64_t ConsolidatePreview::coinsDue() const { return static_cast<std::int64_t>(std::ceil(coins)); }

// Bars are stored from the lowest level up, so index 0 is `minLevel`. A level of the band that the
// upgrade table lacks makes `value` throw.
LevelBand::LevelBand(const EquipSetting& setting) : minLevel_(setting.minLevel) {
  for (int level = setting.minLevel; level <= setting.maxLevel; ++level) {
    const UpgradeStep step = dataProp::getUpgrade(level).value();
    bars_.push_back({step.experience(setting.quality), step.price(setting.quality)});
  }
}

LevelBand::LevelBand(const EquipRecord& piece) : LevelBand(dataProp::getPlayerEquip(piece.id).value()) {}

// A level outside the band gets the nearest bar instead of reading past the vector, which must
// hold at least one bar.
const LevelBand::Bar& LevelBand::bar(int level) const {
  return bars_[static_cast<std::size_t>(std::clamp(level, minLevel_, maxLevel()) - minLevel_)];
}

// Dividing last keeps a whole price exactly whole.
double LevelBand::priceOf(int level, std::int64_t experience) const {
  // A trace of rounding error would matter, since `coinsDue` rounds up: a hair above 100 would
  // cost 101.
  return static_cast<double>(bar(level).price * experience) / bar(level).experience;
}

bool LevelBand::isMaxLevel(Progress progress) const {
  return progress.level >= maxLevel() && progress.experience >= top().experience;
}

float LevelBand::percent(Progress progress) const {
  return 100.f * static_cast<float>(progress.experience) / static_cast<float>(bar(progress.level).experience);
}

// Entering the highest level counts as reaching the top, so that level's own bar is not in the
// sum. With bars of 100, 200 and 300 and 40 gained in the first, 100 + 200 - 40 = 260 remain.
std::int64_t LevelBand::remainingToTop(Progress progress) const {
  std::int64_t remaining = -progress.experience;
  for (int level = progress.level; level < maxLevel(); ++level) remaining += bar(level).experience;
  return std::max<std::int64_t>(0, remaining);
}

// Fills the current bar, then whole bars, then part of the next. Take bars of 100, 200 and 300
// priced 10, 20 and 30, from level 1 with 40: feeding 200 fills 60 for 6 coins and puts 140 into
// level 2 for 14, so 20 in all. Feeding 260 or more gives the top for 6 + 20 = 26.
ConsolidatePreview LevelBand::calculateConsolidate(Progress from, std::int64_t experience) const {
  const bool reachesTop = experience >= remainingToTop(from);
  const int room = std::max(0, bar(from.level).experience - from.experience);
  // The current bar may be left exactly full, whereas a higher one that fills turns over.
  if (!reachesTop && experience <= room) {
    return {{from.level, from.experience + static_cast<int>(experience)}, priceOf(from.level, experience)};
  }

  double coins = priceOf(from.level, room);
  std::int64_t left = experience - room;
  int level = from.level + 1;
  for (; level < maxLevel() && left >= bar(level).experience; ++level) {
    left -= bar(level).experience;
    coins += bar(level).price;
  }
  if (reachesTop) return {top(), coins};
  return {{level, static_cast<int>(left)}, coins + priceOf(level, left)};
}

std::vector<SpareItem> foodFor(DataUser& profile, const EquipRecord& target) {
  std::vector<SpareItem> food = spareResources(profile);
  for (SpareItem& piece : sparePieces(profile)) {
    // Compared by uuid, so other copies of the same equipment remain as food.
    if (piece.uuid != target.uuid) food.push_back(std::move(piece));
  }
  return food;
}

ConsolidatePreview previewConsolidation(const EquipRecord& target, std::span<const SpareItem> food) {
  // Summed in 64 bits, so a large depot cannot overflow an int.
  std::int64_t totalExperience = 0;
  for (const SpareItem& item : food) totalExperience += item.experience();
  return LevelBand(target).calculateConsolidate(progressOf(target), totalExperience);
}

ConsolidateOutcome consolidate(DataUser& profile, EquipRecord& target, Payment payment,
                               std::span<const SpareItem> food) {
  // Tested before either way of paying, so a piece that has nothing to gain is not charged.
  if (LevelBand(target).isMaxLevel(progressOf(target))) return ConsolidateOutcome::AtTopLevel;
  return payment == Payment::OneKey ? raiseToTop(profile, target) : feed(profile, target, food);
}

}  // namespace zenith::rules
