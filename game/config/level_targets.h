// Goals and scripted moves of a grid level (development data that no board reads).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/int_vector_fields.h"
#include "engine/scene/fields.h"

// Plain records that hand their fields one by one to a visitor, with no check on an index, count
// or position.
enum class TargetType : int32_t { mushroom = 0, blocker = 1 };

template <>
struct engine::EnumNames<TargetType> {
  // Listed in the order of the enumerator values, mushroom at 0 and blocker at 1, so position and
  // value agree.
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
  glm::ivec2 clickPosition{0, 0};
  glm::ivec2 dragPosition{0, 0};

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, clickPosition);
    BRIGADE_FIELD(v, dragPosition);
  }
};
