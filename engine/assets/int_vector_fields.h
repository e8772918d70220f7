// Whole-number pairs as fields: a glm::ivec2 is stored as a list of two numbers, "gridSize": [3, 2].
// The field visitor has no integer vectors of its own; this overload adds them through lists.
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/fields.h"

namespace engine {

inline void Visit(FieldVisitor& v, std::string_view name, glm::ivec2& value) {
  size_t count = 2;
  if (!v.BeginList(name, count)) return;
  v.Value("", value.x);  // a shorter list leaves the missing numbers as they are
  v.Value("", value.y);
  v.EndList();
}

}  // namespace engine
