// How close the bot cut it on a board: the fraction of patience each customer had left when it
// was served, and the per-day digest of a campaign's boards. A served customer keeps its
// remaining time frozen while it pays, so watching the board's seated customers once per frame
// catches every one of them. Relies on Level::current's customersAtTable.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/scene/object.h"

class Level;

class ServiceMargin {
 public:
  // Forgets every customer seen: call when a new attempt of a board starts.
  void Reset();
  // Notes each customer of level that has just been served (leaving with patience left).
  void Observe(const Level& level);
  // Notes one served customer: remaining and total patience in seconds; a customer is counted
  // once however often it is noted. A total of 0 or less is ignored.
  void Record(engine::ObjectId customer, float remainingSeconds, float totalSeconds);

  [[nodiscard]] int served() const { return static_cast<int>(seen_.size()); }
  // Mean and smallest fraction (0..1) of patience left; 0 when nobody was served.
  [[nodiscard]] float mean() const;
  [[nodiscard]] float min() const;

 private:
  // Nodes from the block pool: a customer leaving in a steady frame takes a freed one.
  std::set<std::pair<uint32_t, uint32_t>, std::less<>, engine::block_pool::Allocator<std::pair<uint32_t, uint32_t>>> seen_;
  double sum_ = 0.0;
  float min_ = 1.0f;
};

// One board's numbers as the day digest needs them.
struct BoardMargin {
  int day = 0;             // 1-based day of the catalogue
  int served = 0;          // customers that fed the margin
  float meanMargin = 0.0f;
  float minMargin = 0.0f;
  int hearts = 0;          // hearts left at the end
};

struct DayMargin {
  int day = 0;
  int boards = 0;
  float meanMargin = 0.0f;  // over every served customer of the day
  float minMargin = 0.0f;   // smallest of the day
  float meanHearts = 0.0f;  // hearts left, averaged over the day's boards
  int minHearts = 0;
};

// Groups boards by day in order of first appearance; a board with nobody served adds its
// hearts but nothing to the margins.
std::vector<DayMargin> SummariseDays(const std::vector<BoardMargin>& boards);
