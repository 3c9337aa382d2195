/*
 * Works out regained stamina from two times, and clears the daily counters when the date moves on.
 */
#include "app/rules/Stamina.h"

#include <algorithm>

namespace zenith::rules {

double staminaCredit(const engine::DateTime& stamp, const engine::DateTime& now) {
  constexpr double kMinutesPerPoint = 5;
  if (stamp == engine::DateTime{}) return kMaxEnergy;
  // Each time is cut to whole minutes first, so 10:00:59 to 10:01:00 counts as a minute and earns
  // 0.2 points.
  const std::int64_t minutes = now.toSeconds() / 60 - stamp.toSeconds() / 60;
  return std::clamp<double>(static_cast<double>(minutes) / kMinutesPerPoint, 0, kMaxEnergy);
}

void resetDailyIfDue(DataUser& profile, const engine::DateTime& now) {
  const Date today{now.year, now.month, now.day};
  // A clock set back to an earlier day resets nothing.
  if (profile.getDaily() >= today) return;
  profile.freshLevelTime();
  profile.setDaily(today);
  profile.setTask({.task41 = 0,
                   .task42 = 0,
                   .task43 = 0,
                   .task44 = 0,
                   .task45 = 0,
                   .task51_n = 0,
                   .task52_n = 0,
                   .task53_n = 0,
                   .task51_i1 = false,
                   .task52_i1 = false,
                   .task53_i1 = false});
}

}  // namespace zenith::rules
