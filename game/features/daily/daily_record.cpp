// The daily kitchen's saved keys, read and written through DataManager.
#include "game/features/daily/daily_record.h"

#include <algorithm>
#include <string>

#include "game/flow/data_manager.h"

namespace daily_record {
namespace {

// Finish compares the date's day number with the last finished day and saves the streak and last
// day only when they differ. Streak reads the same two keys and judges a missed day when asked,
// without rewriting the save.
constexpr const char* kStreak = "dailyStreak";
constexpr const char* kLastDay = "dailyLastDay";

std::string BestKey(const DailyDate& date) { return "dailyBest_" + std::to_string(date.Compact()); }

}  // namespace

void Finish(const DailyDate& date, bool won, int32_t heartsLeft) {
  const int64_t today = date.DayNumber();
  const int64_t last = DataManager::LoadInt(kLastDay, -1);
  int32_t streak = std::max(0, DataManager::LoadInt(kStreak, 0));
  if (last != today) {
    // With 4 saved on day 100, day 101 gives 5; day 103, or an earlier day, gives 1.
    streak = last == today - 1 ? streak + 1 : 1;
    DataManager::SaveInt(kStreak, streak);
    DataManager::SaveInt(kLastDay, static_cast<int32_t>(today));
  }
  // A win counts at least 1, to stay apart from a loss.
  const int32_t result = won ? std::max(1, heartsLeft) : 0;
  if (result > Best(date)) DataManager::SaveInt(BestKey(date), result);
}

int32_t Streak(const DailyDate& date) {
  const int64_t last = DataManager::LoadInt(kLastDay, -1);
  const int64_t today = date.DayNumber();
  if (last != today && last != today - 1) return 0;
  return std::max(0, DataManager::LoadInt(kStreak, 0));
}

int32_t Best(const DailyDate& date) { return DataManager::LoadInt(BestKey(date), -1); }

}  // namespace daily_record
