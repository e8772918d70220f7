// The grid of a LevelData: reset, reading as [x][y], writing back, resizing.
#include <gtest/gtest.h>

#include "game/config/level_data.h"

namespace {

// Checks that the flat cell list and the [x][y] grid agree, with flat index = x + width * y.
// gridSize is a plain field, so storage catches up with a new size only when InitializeGrid or the
// grid reader runs.
TEST(LevelData, InitializedGridReadsColumnByRowFromTheFlatCells) {
  LevelData level;
  level.gridSize = {3, 2};
  level.InitializeGrid();
  ASSERT_EQ(level.flatGridElements.size(), 6u);
  for (const GridElement& cell : level.flatGridElements) EXPECT_EQ(cell, (GridElement{"0", 0}));

  level.flatGridElements[5] = {"x", 4};
  level.flatGridElements[1] = {"y", 2};
  const GridElements grid = level.gridElements();
  ASSERT_EQ(grid.size(), 3u);
  ASSERT_EQ(grid[0].size(), 2u);
  EXPECT_EQ(grid[2][1], (GridElement{"x", 4}));  // flat index 5 = 2 + 3 * 1
  EXPECT_EQ(grid[1][0], (GridElement{"y", 2}));
  // An untouched cell equals a default GridElement, which is therefore the same "0", 0 cell that
  // InitializeGrid writes.
  EXPECT_EQ(grid[0][1], GridElement{});
}

TEST(LevelData, WritingTheGridStoresItRowByRow) {
  LevelData level;
  level.gridSize = {2, 2};
  GridElements grid(2, std::vector<GridElement>(2));
  grid[1][0] = {"a", 1};
  grid[0][1] = {"b", 2};
  level.gridElements(grid);
  ASSERT_EQ(level.flatGridElements.size(), 4u);
  // With width 2, [1][0] lands at 1 + 2 * 0 = 1 and [0][1] at 0 + 2 * 1 = 2.
  EXPECT_EQ(level.flatGridElements[1], (GridElement{"a", 1}));
  EXPECT_EQ(level.flatGridElements[2], (GridElement{"b", 2}));
  EXPECT_EQ(level.gridElements(), grid);
}

TEST(LevelData, ChangingTheSizeDiscardsTheOldCells) {
  LevelData level;
  level.gridSize = {3, 2};
  level.InitializeGrid();
  // Marks the old cells so that a survivor would show.
  for (GridElement& cell : level.flatGridElements) cell = {"old", 7};
  level.gridSize = {4, 2};
  // This read replaces the 6 stored cells with 8 fresh ones.
  const GridElements grid = level.gridElements();
  ASSERT_EQ(grid.size(), 4u);
  for (const auto& column : grid) {
    ASSERT_EQ(column.size(), 2u);
    for (const GridElement& cell : column) EXPECT_EQ(cell, GridElement{});
  }
  EXPECT_EQ(level.flatGridElements.size(), 8u);
}

}  // namespace
