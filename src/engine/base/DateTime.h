// A moment on the local calendar, without a time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <ctime>

namespace engine {

struct DateTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;
  int min = 0;
  int sec = 0;

  // Seconds since 1970-01-01 00:00:00 on the same calendar, and back.
  std::int64_t toSeconds() const;
  static DateTime fromSeconds(std::int64_t seconds);
  static DateTime fromCalendar(const std::tm& time) {
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
  }

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
