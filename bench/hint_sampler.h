// The cost of one hint: the planner asked for the next move on a busy board from scratch, as a
// first press of the hint button does (a later press also plans from the live board, with the
// plates it kept). Header only: shared by the benchmark programs and `brigade-sim bench`.
// Relies on StressWorld, BoardPlanner and Level::current.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/stress_world.h"
#include "game/board/level.h"
#include "game/planner/board_planner.h"

namespace bench {

// Wall milliseconds of one hint on the world's board as it stands; negative without a board.
inline double TimeOneHint(StressWorld& world) {
  Level* level = Level::current.get();
  if (!level) return -1.0;
  BoardPlanner planner;
  const auto t0 = std::chrono::steady_clock::now();
  const BoardMove move = planner.Next(world.scene(), *level, true);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  (void)move;
  return ms;
}

// The median of `presses` hints, one per frame of play in between (the board changes under them).
inline double MedianHintMs(StressWorld& world, int presses) {
  std::vector<double> ms;
  for (int i = 0; i < presses; ++i) {
    world.Maintain();
    world.Step();
    const double t = TimeOneHint(world);
    if (t >= 0) ms.push_back(t);
  }
  if (ms.empty()) return -1.0;
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace bench
