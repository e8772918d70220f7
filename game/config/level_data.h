// A grid description of a level (development data that the running game gives no meaning),
// with its cells kept flat, row by row: cell (i, j) at index i + x * j.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/fields.h"

struct GridElement {
  std::string value = "0";
  int32_t colorIndex = 0;
  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, value);
    BRIGADE_FIELD(v, colorIndex);
  }
};

enum class TargetType : int32_t { mushroom = 0, blocker = 1 };
template <>
struct engine::EnumNames<TargetType> {
  static std::vector<std::string_view> names() { return {"mushroom", "blocker"}; }
};

struct Target {
  TargetType type = TargetType::mushroom;
  int32_t index = 0;
  int32_t count = 0;
  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, type);
    BRIGADE_FIELD(v, index);
    BRIGADE_FIELD(v, count);
  }
};

struct ForcedMoves {
  glm::ivec2 clickPosition{0};
  glm::ivec2 dragPosition{0};
};

struct LevelData {
  glm::ivec2 gridSize{0};
  // Cells; an entry may be empty (null) as in hand-edited data.
  std::vector<std::shared_ptr<GridElement>> flatGridElements;
  std::string elementStringValue = " ";

  // A fresh [x][y] view of the cells (empty entries read as new defaults, not stored). When the
  // flat array does not have x * y entries it is first replaced by x * y empty ones.
  std::vector<std::vector<GridElement>> gridElements();
  // Stores an [x][y] array as the flat array (entries beyond x or y are ignored).
  void SetGridElements(const std::vector<std::vector<GridElement>>& grid);
  // Every cell a new default.
  void InitializeGrid();
};
