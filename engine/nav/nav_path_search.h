// A* over a NavGrid: eight neighbours, no cutting past a blocked corner, octile distance.
// Keeps its working arrays between searches so repeated queries do not allocate.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/nav/nav_grid.h"

namespace engine {

class NavPathSearch {
 public:
  // Shortest cell route from start to goal, both walkable cells of the grid; fills outCells
  // start first, goal last. Returns false (outCells empty) when the goal cannot be reached.
  bool Find(const NavGrid& grid, int start, int goal, std::vector<int>& outCells);

 private:
  struct OpenEntry {
    float f;  // cost so far plus estimate to the goal
    float h;  // estimate alone: breaks ties toward the goal
    int cell;
  };

  void Prepare(int cellCount);

  std::vector<float> cost_;
  std::vector<int32_t> parent_;
  std::vector<uint32_t> seen_;    // == search_ when cost_ and parent_ hold this search's values
  std::vector<uint32_t> closed_;  // == search_ when the cell's best route is final
  std::vector<OpenEntry> open_;
  uint32_t search_ = 0;
};

}  // namespace engine
