// What a plate station's waiter is doing: waiting at its station for a dish, holding a dish with
// nobody to take it, walking a dish to a table, or walking back to its station.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

enum class WaiterState { waitingForFood = 0, waitingForCustomer = 1, movingToTable = 2, movingToPlate = 3 };

template <>
struct engine::EnumNames<WaiterState> {
  static std::vector<std::string_view> names() {
    return {"waitingForFood", "waitingForCustomer", "movingToTable", "movingToPlate"};
  }
};
