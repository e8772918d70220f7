// A grid-based level description (development data that no board reads): a width x height grid
// of cells stored row by row, cell (i, j) at flat index i + x * j.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/int_vector_fields.h"
#include "engine/scene/fields.h"

struct GridElement {
  std::string value = "0";
  int32_t colorIndex = 0;

  bool operator==(const GridElement& o) const { return value == o.value && colorIndex == o.colorIndex; }
  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, value);
    BRIGADE_FIELD(v, colorIndex);
  }
};

// A two-dimensional view of the cells: grid[i][j] is column i, row j.
using GridElements = std::vector<std::vector<GridElement>>;

struct LevelData {
  glm::ivec2 gridSize{0, 0};                  // width x and height y, stored as [x, y]
  std::vector<GridElement> flatGridElements;  // x * y cells, row by row
  std::string elementStringValue = " ";       // a value for cells, set by authors

  // A fresh [x][y] copy of the cells. When the flat array does not hold exactly x * y cells (the
  // size changed) it is first replaced by x * y default cells, so the old cells are discarded.
  GridElements gridElements();
  // Stores grid[i][j] at flat index i + x * j for i below x and j below y (missing cells default).
  void gridElements(const GridElements& grid);
  // Resets every cell to the defaults ("0", colour 0), x * y of them.
  void InitializeGrid();

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, gridSize);
    BRIGADE_FIELD(v, flatGridElements);
    BRIGADE_FIELD(v, elementStringValue);
  }
};
