// Where a customer is in its visit: queued at the door, walking to a seat, seated and waiting,
// eating (never entered by the game) or walking out.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

enum class CustomerStages { inLine = 0, goingToTable = 1, sitting = 2, eating = 3, leaving = 4 };

template <>
struct engine::EnumNames<CustomerStages> {
  static std::vector<std::string_view> names() { return {"inLine", "goingToTable", "sitting", "eating", "leaving"}; }
};
