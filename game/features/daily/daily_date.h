// Calendar dates for the daily kitchen: a date read from "YYYY-MM-DD" or the device's local
// clock, turned into a day number (days since 1970-01-01) in integers only, so that the same
// date gives the same board on every device and build.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct DailyDate {
  int year = 1970, month = 1, day = 1;

  // "YYYY-MM-DD"; nothing when the text is not a real date of years 1970..9999.
  static std::optional<DailyDate> Parse(const std::string& text);
  // Today on the device's clock, in its local time zone.
  static DailyDate Today();
  // The date of a day number.
  static DailyDate FromDayNumber(int64_t days);

  // Days since 1970-01-01 (that day is 0).
  [[nodiscard]] int64_t DayNumber() const;
  // 0 Monday .. 6 Sunday.
  [[nodiscard]] int Weekday() const;
  // "YYYY-MM-DD".
  [[nodiscard]] std::string Text() const;
  // YYYYMMDD as one number (the save keys of a day's best result).
  [[nodiscard]] int32_t Compact() const { return year * 10000 + month * 100 + day; }
};
