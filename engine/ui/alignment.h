// Where content sits inside a box: one of nine positions (upper/middle/lower x left/centre/right).
// Texts align their lines with it and layout groups place their block of children with it.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/fields.h"

namespace engine {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

template <>
struct EnumNames<Alignment> {
  static std::vector<std::string_view> names() {
    return {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
            "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
  }
};

// Fractions of the free space put before the content: x from the left (0, 0.5, 1), y from the
// top (0, 0.5, 1) -- layout groups measure downward from the top edge.
inline glm::vec2 AlignmentFromTopLeft(Alignment a) {
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
