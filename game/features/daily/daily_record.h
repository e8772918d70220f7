// What the save keeps of the daily kitchen, under keys of its own (the level list's keys keep
// their meaning): the streak of consecutive days played, the last day played, and the best
// result of each day's board.
//   "dailyStreak"            consecutive days with a daily board finished, up to the last one
//   "dailyLastDay"           day number (days since 1970-01-01) of the last daily finished; -1 none
//   "dailyBest_" + YYYYMMDD  best result of that date's board: hearts left on a win (1..), 0 when
//                            it was finished but lost; absent (-1) when never finished
// Relies on DataManager's store.
#pragma once

#include <cstdint>

#include "game/features/daily/daily_date.h"

namespace daily_record {

// The board of date was finished: won with hearts left, or lost. Moves the streak on (a day
// after the last one adds to it, a gap starts it again, the same day again changes nothing) and
// keeps the better of the saved and this result.
void Finish(const DailyDate& date, bool won, int32_t heartsLeft);
// The streak as it stands on date: the saved streak when its last day is date or the day
// before, else 0 (a day was missed).
int32_t Streak(const DailyDate& date);
// The best result of date's board, -1 when never finished.
int32_t Best(const DailyDate& date);

}  // namespace daily_record
