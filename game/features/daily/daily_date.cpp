// Civil dates to day numbers and back (the proleptic Gregorian calendar, integer arithmetic).
#include "game/features/daily/daily_date.h"

#include <cstdio>
#include <ctime>

namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

}  // namespace

std::optional<DailyDate> DailyDate::Parse(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // With only digits left in these places, std::stoi below cannot throw or accept a sign or a
  // space.
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  DailyDate d;
  d.year = std::stoi(text.substr(0, 4));
  d.month = std::stoi(text.substr(5, 2));
  d.day = std::stoi(text.substr(8, 2));
  // The month is checked before DaysInMonth uses it to index its table.
  if (d.year < 1970 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month))
    return std::nullopt;
  return d;
}

DailyDate DailyDate::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Days from civil (after H. Hinnant's algorithm): eras of 400 years, March-based years.
int64_t DailyDate::DayNumber() const {
  // January and February count to the year before, so a leap day comes last in its year and shifts
  // no month's offset.
  const int64_t y = month <= 2 ? year - 1 : year;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t mp = (month + 9) % 12;
  const int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468
  // = 0.
  return era * 146097 + doe - 719468;
}

DailyDate DailyDate::FromDayNumber(int64_t days) {
  const int64_t z = days + 719468;
  // Division truncates toward zero, so a negative z is lowered first to round down: z = -1 gives
  // era -1 and doe 146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Leap days come out before the division by 365: doe 135080 gives (135080 - 92 + 3 - 0) / 365 =
  // 369.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

int DailyDate::Weekday() const {
  // 1970-01-01 was a Thursday (3 when Monday is 0).
  const int64_t w = (DayNumber() + 3) % 7;
  // The remainder is negative for some days before 1970: day -4 gives -1, which becomes 6, a
  // Sunday.
  return static_cast<int>(w < 0 ? w + 7 : w);
}

std::string DailyDate::Text() const {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}
