// Readiness flag that every scene-wide manager carries (see singleton.h). Nothing in the game
// waits on it; scene data may set it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

enum class Status : int32_t { Wait = 0, Ready = 1 };

template <>
struct engine::EnumNames<Status> {
  static std::vector<std::string_view> names() { return {"Wait", "Ready"}; }
};
