// The kind of a station; also which catalogue list holds its record.
#pragma once

#include <cstdint>

#include "engine/scene/fields.h"

enum class NodeType : int32_t { Cook = 0, Ingredient = 1, Tool = 2, Plate = 3, Table = 4 };

template <>
struct engine::EnumNames<NodeType> {
  static std::vector<std::string_view> names() { return {"Cook", "Ingredient", "Tool", "Plate", "Table"}; }
};
