// The A* search itself, with a deterministic open list (ties broken by estimate, then cell).
#include "engine/nav/nav_path_search.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

constexpr float kDiagonal = 1.41421356f;

float Octile(int dx, int dz) {
  const float a = static_cast<float>(std::abs(dx));
  const float b = static_cast<float>(std::abs(dz));
  return std::max(a, b) + (kDiagonal - 1.0f) * std::min(a, b);
}

}  // namespace

void NavPathSearch::Prepare(int cellCount) {
  const auto n = static_cast<size_t>(cellCount);
  if (cost_.size() != n) {
    // Room for the largest search up front: later searches on this grid never allocate.
    open_.reserve(n);
    cost_.assign(n, 0.0f);
    parent_.assign(n, -1);
    seen_.assign(n, 0);
    closed_.assign(n, 0);
    search_ = 0;
  }
  if (++search_ == 0) {  // wrapped: stale stamps could alias the new search
    std::fill(seen_.begin(), seen_.end(), 0u);
    std::fill(closed_.begin(), closed_.end(), 0u);
    search_ = 1;
  }
  open_.clear();
}

bool NavPathSearch::Find(const NavGrid& grid, int start, int goal, std::vector<int>& outCells) {
  assert(start >= 0 && start < grid.cellCount() && goal >= 0 && goal < grid.cellCount());
  outCells.clear();
  if (!grid.Walkable(start) || !grid.Walkable(goal)) return false;
  Prepare(grid.cellCount());
  outCells.reserve(static_cast<size_t>(grid.cellCount()));

  const int width = grid.width();
  const int goalX = goal % width;
  const int goalZ = goal / width;
  // Min-heap order: lowest f first, then lowest h, then lowest cell index.
  const auto later = [](const OpenEntry& a, const OpenEntry& b) {
    if (a.f != b.f) return a.f > b.f;
    if (a.h != b.h) return a.h > b.h;
    return a.cell > b.cell;
  };

  cost_[start] = 0.0f;
  parent_[start] = -1;
  seen_[start] = search_;
  const float h0 = Octile(start % width - goalX, start / width - goalZ);
  open_.push_back({h0, h0, start});

  // Straight steps first, then diagonals; each diagonal names the two side steps it needs.
  static constexpr int kStepX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
  static constexpr int kStepZ[8] = {0, 0, 1, -1, 1, 1, -1, -1};

  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), later);
    const OpenEntry top = open_.back();
    open_.pop_back();
    const int cell = top.cell;
    if (closed_[cell] == search_) continue;  // an outdated duplicate entry
    closed_[cell] = search_;
    if (cell == goal) break;

    const int x = cell % width;
    const int z = cell / width;
    for (int k = 0; k < 8; ++k) {
      const int nx = x + kStepX[k];
      const int nz = z + kStepZ[k];
      if (!grid.WalkableAt(nx, nz)) continue;
      const bool diagonal = k >= 4;
      if (diagonal && (!grid.WalkableAt(nx, z) || !grid.WalkableAt(x, nz))) continue;
      const int n = grid.Index(nx, nz);
      if (closed_[n] == search_) continue;
      const float g = cost_[cell] + (diagonal ? kDiagonal : 1.0f);
      if (seen_[n] == search_ && g >= cost_[n]) continue;
      seen_[n] = search_;
      cost_[n] = g;
      parent_[n] = cell;
      const float h = Octile(nx - goalX, nz - goalZ);
      open_.push_back({g + h, h, n});
      std::push_heap(open_.begin(), open_.end(), later);
    }
  }

  if (closed_[goal] != search_) return false;
  for (int cell = goal; cell >= 0; cell = parent_[cell]) outCells.push_back(cell);
  std::reverse(outCells.begin(), outCells.end());
  return true;
}

}  // namespace engine
