// Dates of the daily kitchen: parsing, day numbers both ways, weekdays.
#include <gtest/gtest.h>

#include "game/features/daily/daily_date.h"

namespace {

TEST(DailyDate, KnownDatesHaveTheirDayNumbersAndWeekdays) {
  struct Case {
    const char* text;
    int64_t dayNumber;
    int weekday;  // 0 Monday
  };
  // Day 0 is a Thursday (3), so the weekday is (n + 3) mod 7: for 11016 that is 11019 mod 7 = 1, a
  // Tuesday.
  const Case cases[] = {{"1970-01-01", 0, 3}, {"2000-02-29", 11016, 1}, {"2026-12-24", 20811, 3},
                        {"2027-01-01", 20819, 4}, {"2028-12-31", 21549, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto date = DailyDate::Parse(c.text);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->DayNumber(), c.dayNumber);
    EXPECT_EQ(date->Weekday(), c.weekday);
    EXPECT_EQ(date->Text(), c.text);
    EXPECT_EQ(DailyDate::FromDayNumber(c.dayNumber).Text(), c.text);
  }
}

TEST(DailyDate, EveryDayOfFourYearsRoundTrips) {
  const int64_t first = DailyDate::Parse("2026-01-01")->DayNumber();
  // 4 * 366 is 1464 days, three more than 2026 to 2029 hold, so the walk crosses 29 February 2028
  // and ends on 2030-01-03.
  for (int64_t n = first; n < first + 4 * 366; ++n) {
    const DailyDate d = DailyDate::FromDayNumber(n);
    ASSERT_EQ(d.DayNumber(), n) << d.Text();
    ASSERT_EQ(DailyDate::Parse(d.Text())->DayNumber(), n);
  }
}

TEST(DailyDate, TextThatIsNoDateIsRefused) {
  // 2026-1-245 has the ten characters of a good date, so length alone cannot refuse it; 1969-12-31
  // is a real day, but before day 0.
  for (const char* text : {"", "2026-12-32", "2026-02-29", "2026-13-01", "2026-00-10", "1969-12-31", "2026/12/24",
                           "26-12-24", "2026-1-245", "2026-12-2x"})
    EXPECT_FALSE(DailyDate::Parse(text)) << text;
  EXPECT_TRUE(DailyDate::Parse("2028-02-29"));
}

}  // namespace
