// Rasterising obstacles into the cell grid, region labelling, nearest-cell and visibility queries.
#include "engine/nav/nav_grid.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine {

// Holds the floor as a flat array of square cells, marks which ones an agent's centre may stand
// on, and answers questions about them. Layout sizes the arrays with everything blocked and must
// run before the rest; Rasterise then opens the cells inside the floor, closes those under
// obstacles and relabels the regions. A cell is judged by its centre alone. Region labels are -1
// for blocked cells and count up from 0 for connected groups, so they hold only for the walkable_
// they were made from.
void NavGrid::Layout(glm::vec2 min, glm::vec2 max, float cellSize) {
  assert(cellSize > 0.0f && max.x > min.x && max.y > min.y);
  origin_ = min;
  floorMin_ = min;
  floorMax_ = max;
  cellSize_ = cellSize;
  // Rounded up, so a partial last cell is kept: 1.1 units at 0.25 gives 5 cells, and the grid
  // reaches a little past the floor's edge.
  width_ = std::max(1, static_cast<int>(std::ceil((max.x - min.x) / cellSize)));
  height_ = std::max(1, static_cast<int>(std::ceil((max.y - min.y) / cellSize)));
  walkable_.assign(static_cast<size_t>(cellCount()), 0);
  region_.assign(static_cast<size_t>(cellCount()), -1);
}

void NavGrid::Rasterise(const std::vector<NavObstacle>& obstacles, float agentRadius) {
  // The floor's own edge is a wall too: an agent's centre keeps agentRadius away from it.
  const glm::vec2 innerMin = floorMin_ + glm::vec2(agentRadius);
  const glm::vec2 innerMax = floorMax_ - glm::vec2(agentRadius);
  for (int z = 0; z < height_; ++z) {
    for (int x = 0; x < width_; ++x) {
      const glm::vec2 c = CellCenter(Index(x, z));
      const bool inside = c.x >= innerMin.x && c.x <= innerMax.x && c.y >= innerMin.y && c.y <= innerMax.y;
      walkable_[Index(x, z)] = inside ? 1 : 0;
    }
  }
  for (const NavObstacle& obstacle : obstacles) {
    if (!obstacle.enabled) continue;
    glm::vec2 lo, hi;
    NavObstacleBounds(obstacle, agentRadius, lo, hi);
    // Clamping to the grid leaves an empty range, with x0 above x1, for an obstacle wholly off one
    // side.
    const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - origin_.x) / cellSize_)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo.y - origin_.y) / cellSize_)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::floor((hi.x - origin_.x) / cellSize_)));
    const int z1 = std::min(height_ - 1, static_cast<int>(std::floor((hi.y - origin_.y) / cellSize_)));
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        const int cell = Index(x, z);
        if (walkable_[cell] && NavObstacleCovers(obstacle, CellCenter(cell), agentRadius)) walkable_[cell] = 0;
      }
    }
  }
  LabelRegions();
}

// Four-neighbour flood fill: with corner cutting forbidden, a diagonal step is only allowed
// where both side cells are open, so four-neighbour regions are exactly the reachable sets.
void NavGrid::LabelRegions() {
  std::fill(region_.begin(), region_.end(), -1);
  int next = 0;
  for (int seed = 0; seed < cellCount(); ++seed) {
    if (!walkable_[seed] || region_[seed] >= 0) continue;
    queue_.clear();
    queue_.push_back(seed);
    // Labelled when queued, not when taken out, so no cell enters the queue twice.
    region_[seed] = next;
    for (size_t head = 0; head < queue_.size(); ++head) {
      const int cell = queue_[head];
      const int x = cell % width_;
      const int z = cell / width_;
      const int nx[4] = {x + 1, x - 1, x, x};
      const int nz[4] = {z, z, z + 1, z - 1};
      for (int k = 0; k < 4; ++k) {
        if (!WalkableAt(nx[k], nz[k])) continue;
        const int n = Index(nx[k], nz[k]);
        if (region_[n] >= 0) continue;
        region_[n] = next;
        queue_.push_back(n);
      }
    }
    ++next;
  }
}

int NavGrid::CellOf(glm::vec2 p) const {
  const float fx = std::floor((p.x - origin_.x) / cellSize_);
  const float fz = std::floor((p.y - origin_.y) / cellSize_);
  // Written as a negated test so that NaN also ends up at -1, and done on floats so a far-off
  // point is rejected before the cast to int.
  if (!(fx >= 0.0f && fz >= 0.0f && fx < static_cast<float>(width_) && fz < static_cast<float>(height_))) return -1;
  return Index(static_cast<int>(fx), static_cast<int>(fz));
}

glm::vec2 NavGrid::CellCenter(int cell) const {
  const int x = cell % width_;
  const int z = cell / width_;
  return origin_ + glm::vec2((static_cast<float>(x) + 0.5f) * cellSize_, (static_cast<float>(z) + 0.5f) * cellSize_);
}

glm::vec2 NavGrid::ClampIntoCell(glm::vec2 p, int cell) const {
  // Slightly under half a cell keeps the result off the border, where CellOf could place it in the
  // neighbour.
  const glm::vec2 half(cellSize_ * 0.5f * 0.998f);
  const glm::vec2 c = CellCenter(cell);
  return glm::clamp(p, c - half, c + half);
}

int NavGrid::NearestWalkableCell(glm::vec2 p, int region) const {
  int best = -1;
  float bestEdge = std::numeric_limits<float>::max();
  float bestCentre = std::numeric_limits<float>::max();
  const glm::vec2 half(cellSize_ * 0.5f);
  for (int cell = 0; cell < cellCount(); ++cell) {
    if (!walkable_[cell]) continue;
    if (region >= 0 && region_[cell] != region) continue;
    const glm::vec2 c = CellCenter(cell);
    // Offset from the cell's square to p, zero along an axis where p lies within its span: cell
    // size 1, centre (0, 0) and p (2, 0.3) give (1.5, 0).
    const glm::vec2 toEdge = glm::max(glm::abs(p - c) - half, glm::vec2(0.0f));
    const float edge = glm::dot(toEdge, toEdge);
    if (edge > bestEdge) continue;
    const float centre = glm::dot(p - c, p - c);
    // Equal edge distances go to the nearer centre; a full tie keeps the lower index.
    if (edge < bestEdge || centre < bestCentre) {
      best = cell;
      bestEdge = edge;
      bestCentre = centre;
    }
  }
  return best;
}

// Walks the cells the segment passes through in order (a grid traversal in cell units).
bool NavGrid::LineOfSight(glm::vec2 a, glm::vec2 b) const {
  const glm::vec2 u = (a - origin_) / cellSize_;
  const glm::vec2 v = (b - origin_) / cellSize_;
  int x = static_cast<int>(std::floor(u.x));
  int z = static_cast<int>(std::floor(u.y));
  const int endX = static_cast<int>(std::floor(v.x));
  const int endZ = static_cast<int>(std::floor(v.y));
  if (!WalkableAt(x, z) || !WalkableAt(endX, endZ)) return false;

  const glm::vec2 d = v - u;
  const float inf = std::numeric_limits<float>::infinity();
  const int stepX = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0);
  const int stepZ = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
  // Share of the segment needed to cross one cell: a run of 4 cells in x gives 0.25. An axis
  // without movement gets infinity, so its border is never chosen next.
  const float deltaX = stepX != 0 ? 1.0f / std::abs(d.x) : inf;
  const float deltaZ = stepZ != 0 ? 1.0f / std::abs(d.y) : inf;
  // Share of the segment at the first border crossed: from x = 2.3 going up, 0.7 of a cell times
  // 0.25 is 0.175.
  float nextX = stepX > 0 ? (static_cast<float>(x + 1) - u.x) * deltaX
              : stepX < 0 ? (u.x - static_cast<float>(x)) * deltaX
                          : inf;
  float nextZ = stepZ > 0 ? (static_cast<float>(z + 1) - u.y) * deltaZ
              : stepZ < 0 ? (u.y - static_cast<float>(z)) * deltaZ
                          : inf;
  constexpr float kCornerTie = 1e-5f;
  // Caps the walk at the number of borders between the two cells, so rounding cannot send it past
  // the end for ever.
  int stepsLeft = std::abs(endX - x) + std::abs(endZ - z);
  while (stepsLeft > 0 && (x != endX || z != endZ)) {
    if (std::abs(nextX - nextZ) <= kCornerTie) {
      // Through a corner: both cells beside it must be open, as for a diagonal step.
      if (!WalkableAt(x + stepX, z) || !WalkableAt(x, z + stepZ)) return false;
      x += stepX;
      z += stepZ;
      nextX += deltaX;
      nextZ += deltaZ;
      stepsLeft -= 2;
    } else if (nextX < nextZ) {
      x += stepX;
      nextX += deltaX;
      --stepsLeft;
    } else {
      z += stepZ;
      nextZ += deltaZ;
      --stepsLeft;
    }
    if (!WalkableAt(x, z)) return false;
  }
  return true;
}

}  // namespace engine
