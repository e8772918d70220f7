// The patience margin of served customers and its per-day digest.
#include "game/record/service_margin.h"

#include <algorithm>

#include "game/board/level.h"
#include "game/service/customer.h"

// Gathers how much patience served customers had left, then folds many boards' figures into days.
// Observe filters the customers at the tables and passes them to Record, which counts each id once
// through seen_. sum_ and min_ change only with a new entry there, so its size is the divisor for
// the mean. SummariseDays uses none of that state.
void ServiceMargin::Reset() {
  seen_.clear();
  sum_ = 0.0;
  min_ = 1.0f;
}

void ServiceMargin::Observe(const Level& level) {
  for (const auto& ref : level.customersAtTable) {
    const Customer* c = ref.get();
    // A customer that ran out leaves with no time left; one served leaves with some.
    if (!c || !c->isLeaving || c->remainingTime <= 0.0f) continue;
    Record(c->id(), c->remainingTime, c->totalTime);
  }
}

void ServiceMargin::Record(engine::ObjectId customer, float remainingSeconds, float totalSeconds) {
  // Tested before the insert, so a customer ignored here is not marked as seen and can still be
  // counted later.
  if (totalSeconds <= 0.0f) return;
  if (!seen_.insert({customer.index, customer.generation}).second) return;
  // 9 seconds left of 12 gives 0.75.
  const float fraction = std::clamp(remainingSeconds / totalSeconds, 0.0f, 1.0f);
  sum_ += fraction;
  min_ = std::min(min_, fraction);
}

float ServiceMargin::mean() const { return seen_.empty() ? 0.0f : static_cast<float>(sum_ / static_cast<double>(seen_.size())); }

float ServiceMargin::min() const { return seen_.empty() ? 0.0f : min_; }

std::vector<DayMargin> SummariseDays(const std::vector<BoardMargin>& boards) {
  struct Totals {
    double marginSum = 0.0;
    int served = 0;
    int heartsSum = 0;
  };
  std::vector<DayMargin> days;
  std::vector<Totals> totals;
  for (const BoardMargin& b : boards) {
    auto it = std::find_if(days.begin(), days.end(), [&](const DayMargin& d) { return d.day == b.day; });
    if (it == days.end()) {
      DayMargin fresh;
      fresh.day = b.day;
      fresh.minMargin = 1.0f;
      fresh.minHearts = b.hearts;
      days.push_back(fresh);
      totals.emplace_back();
      // push_back may move the storage, so the iterator is taken afresh. days and totals grow
      // together, and one index serves both.
      it = days.end() - 1;
    }
    DayMargin& d = *it;
    Totals& t = totals[static_cast<size_t>(it - days.begin())];
    ++d.boards;
    t.heartsSum += b.hearts;
    d.minHearts = std::min(d.minHearts, b.hearts);
    if (b.served > 0) {
      // Weighted by customers: 2 served at 0.5 and 6 at 0.9 give 6.4 / 8 = 0.8, not 0.7.
      t.marginSum += static_cast<double>(b.meanMargin) * b.served;
      t.served += b.served;
      d.minMargin = std::min(d.minMargin, b.minMargin);
    }
  }
  for (size_t i = 0; i < days.size(); ++i) {
    days[i].meanHearts = static_cast<float>(totals[i].heartsSum) / static_cast<float>(days[i].boards);
    days[i].meanMargin = totals[i].served > 0 ? static_cast<float>(totals[i].marginSum / totals[i].served) : 0.0f;
    // Replaces the starting 1.0, which would read as a perfect day.
    if (totals[i].served == 0) days[i].minMargin = 0.0f;
  }
  return days;
}
