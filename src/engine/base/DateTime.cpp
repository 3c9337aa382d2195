/*
 * Converts between calendar fields and seconds since the start of 1970, with no time zone applied.
 */
#include "engine/base/DateTime.h"

#include <chrono>

namespace engine {

namespace chrono = std::chrono;

// The time of day is simply added, so hour 24 counts as hour 0 of the next day.
std::int64_t DateTime::toSeconds() const {
  const chrono::sys_days date = chrono::year{year} / month / day;
  return (date.time_since_epoch() + chrono::hours{hour} + chrono::minutes{min} + chrono::seconds{sec})
      .count();
}

DateTime DateTime::fromSeconds(std::int64_t seconds) {
  const chrono::sys_seconds moment{chrono::seconds{seconds}};
  // Rounds down even before 1970: -1 belongs to the day before, at 23:59:59.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date{midnight};
  const chrono::hh_mm_ss time{moment - midnight};
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(time.hours().count()),
          .min = static_cast<int>(time.minutes().count()),
          .sec = static_cast<int>(time.seconds().count())};
}

}  // namespace engine
