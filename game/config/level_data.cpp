// Grid reading, writing and reset.
#include "game/config/level_data.h"

namespace {

// Converts between the flat cell array and nested columns, taking every size from gridSize.
// Reading first rebuilds a flat array of the wrong length, while writing always rebuilds it. A
// side of zero or less gives no cells.
size_t CellCount(glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return 0;
  return static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
}

}  // namespace

GridElements LevelData::gridElements() {
  if (flatGridElements.size() != CellCount(gridSize)) flatGridElements.assign(CellCount(gridSize), GridElement{});
  const size_t width = gridSize.x > 0 ? static_cast<size_t>(gridSize.x) : 0;
  const size_t height = gridSize.y > 0 ? static_cast<size_t>(gridSize.y) : 0;
  GridElements grid(width, std::vector<GridElement>(height));
  // With width 3, k = 5 lands in column 2, row 1. A zero width never reaches the modulo, because
  // the array is then empty.
  for (size_t k = 0; k < flatGridElements.size(); ++k) grid[k % width][k / width] = flatGridElements[k];
  return grid;
}

void LevelData::gridElements(const GridElements& grid) {
  const size_t width = gridSize.x > 0 ? static_cast<size_t>(gridSize.x) : 0;
  const size_t height = gridSize.y > 0 ? static_cast<size_t>(gridSize.y) : 0;
  flatGridElements.assign(width * height, GridElement{});
  for (size_t i = 0; i < width && i < grid.size(); ++i)
    for (size_t j = 0; j < height && j < grid[i].size(); ++j) flatGridElements[i + width * j] = grid[i][j];
}

void LevelData::InitializeGrid() { flatGridElements.assign(CellCount(gridSize), GridElement{}); }
