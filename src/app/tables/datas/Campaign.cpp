/*
 * Joins the three acts, in order of play, into one list built on first use, and finds a level in
 * it by id. The list never changes afterwards, so returned pointers stay valid.
 */
#include "app/tables/datas/Campaign.h"

#include <algorithm>
#include <iterator>

namespace zenith::datas {

const std::vector<Chapter>& chapters() {
  static const std::vector<Chapter> kChapters = [] {
    std::vector<Chapter> all;
    for (const auto act : {invasionChapters, pursuitChapters, reckoningChapters}) {
      std::ranges::move(act(), std::back_inserter(all));
    }
    return all;
  }();
  return kChapters;
}

const LevelPlan* planOf(int level) {
  for (const Chapter& chapter : chapters()) {
    const auto plan = std::ranges::find(chapter.levels, level, &LevelPlan::id);
    if (plan != chapter.levels.end()) return &*plan;
  }
  return nullptr;
}

}  // namespace zenith::datas
