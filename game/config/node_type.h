// The kind of a station: which catalogue list its record lives in. Stored in data by name
// ("Cook", "Ingredient", "Tool", "Plate", "Table") or by number.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

enum class NodeType : int32_t { Cook = 0, Ingredient = 1, Tool = 2, Plate = 3, Table = 4 };

// The member's name ("Tool"), or "?" for a value outside the enumeration.
std::string_view NodeTypeName(NodeType type);
// The catalogue list that holds the kind's records ("tools"), or "?" outside the enumeration.
std::string_view NodeListName(NodeType type);
// The node template a board places for a station of the kind ("Nodes/ToolNode"), or "" outside it.
std::string_view NodeTemplateName(NodeType type);

template <>
struct engine::EnumNames<NodeType> {
  static std::vector<std::string_view> names() { return {"Cook", "Ingredient", "Tool", "Plate", "Table"}; }
};
