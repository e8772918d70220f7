// Grid reads and writes.
#include "game/config/level_data.h"

std::vector<std::vector<GridElement>> LevelData::gridElements() {
  const int x = gridSize.x > 0 ? gridSize.x : 0, y = gridSize.y > 0 ? gridSize.y : 0;
  const size_t n = static_cast<size_t>(x) * static_cast<size_t>(y);
  if (flatGridElements.size() != n) flatGridElements.assign(n, nullptr);
  std::vector<std::vector<GridElement>> grid(static_cast<size_t>(x), std::vector<GridElement>(static_cast<size_t>(y)));
  for (size_t k = 0; k < n; ++k) {
    const size_t i = k % static_cast<size_t>(x), j = k / static_cast<size_t>(x);
    grid[i][j] = flatGridElements[k] ? *flatGridElements[k] : GridElement{};
  }
  return grid;
}

void LevelData::SetGridElements(const std::vector<std::vector<GridElement>>& g) {
  const int x = gridSize.x > 0 ? gridSize.x : 0, y = gridSize.y > 0 ? gridSize.y : 0;
  flatGridElements.assign(static_cast<size_t>(x) * static_cast<size_t>(y), nullptr);
  for (int i = 0; i < x && static_cast<size_t>(i) < g.size(); ++i)
    for (int j = 0; j < y && static_cast<size_t>(j) < g[static_cast<size_t>(i)].size(); ++j)
      flatGridElements[static_cast<size_t>(i + x * j)] =
          std::make_shared<GridElement>(g[static_cast<size_t>(i)][static_cast<size_t>(j)]);
}

void LevelData::InitializeGrid() {
  const int x = gridSize.x > 0 ? gridSize.x : 0, y = gridSize.y > 0 ? gridSize.y : 0;
  flatGridElements.clear();
  for (int k = 0; k < x * y; ++k) flatGridElements.push_back(std::make_shared<GridElement>());
}
