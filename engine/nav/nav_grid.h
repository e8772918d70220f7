// The floor rasterised into square cells: which cells an agent's centre may stand in, which
// cells reach each other, and straight-line visibility between floor points. Relies on glm.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/nav_obstacle.h"

namespace engine {

class NavGrid {
 public:
  // Lays out cells of `cellSize` units covering [min, max] on the floor (x, z); all blocked.
  void Layout(glm::vec2 min, glm::vec2 max, float cellSize);
  // Marks walkable the cells whose centre is at least agentRadius inside the floor and clear of
  // every enabled obstacle by agentRadius, then labels the connected regions.
  void Rasterise(const std::vector<NavObstacle>& obstacles, float agentRadius);

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] int cellCount() const { return width_ * height_; }
  [[nodiscard]] float cellSize() const { return cellSize_; }

  [[nodiscard]] int Index(int x, int z) const { return z * width_ + x; }
  [[nodiscard]] bool InBounds(int x, int z) const { return x >= 0 && z >= 0 && x < width_ && z < height_; }
  // Walkable test that reads cells outside the grid as blocked.
  [[nodiscard]] bool WalkableAt(int x, int z) const { return InBounds(x, z) && walkable_[Index(x, z)] != 0; }
  [[nodiscard]] bool Walkable(int cell) const { return walkable_[cell] != 0; }
  // Connected region of a walkable cell (0, 1, ...); -1 for a blocked cell.
  [[nodiscard]] int Region(int cell) const { return region_[cell]; }

  // Cell holding the floor point, or -1 when the point is off the grid.
  [[nodiscard]] int CellOf(glm::vec2 p) const;
  [[nodiscard]] glm::vec2 CellCenter(int cell) const;
  // The point of the cell nearest to p (strictly inside the cell, so CellOf finds it again).
  [[nodiscard]] glm::vec2 ClampIntoCell(glm::vec2 p, int cell) const;
  // The walkable cell nearest to p, limited to one region (or any region when region < 0);
  // ties go to the cell whose centre is nearer, then to the lower index. -1 when none.
  [[nodiscard]] int NearestWalkableCell(glm::vec2 p, int region) const;
  // True when the segment a-b crosses walkable cells only, never slipping between two blocked
  // cells that touch at a corner.
  [[nodiscard]] bool LineOfSight(glm::vec2 a, glm::vec2 b) const;

 private:
  void LabelRegions();

  glm::vec2 origin_{0.0f};
  float cellSize_ = 0.25f;
  int width_ = 0;
  int height_ = 0;
  glm::vec2 floorMin_{0.0f};
  glm::vec2 floorMax_{0.0f};
  std::vector<uint8_t> walkable_;
  std::vector<int32_t> region_;
  std::vector<int32_t> queue_;  // flood-fill scratch, kept to avoid reallocating on rebuilds
};

}  // namespace engine
