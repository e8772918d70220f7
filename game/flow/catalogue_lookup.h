// The one way the running game looks records up in the catalogue of Game::properties (stations,
// dishes, ingredient forms): content is validated on load, but an index that is still out of
// range at run time is reported (naming who asked) and gives nothing, never a crash.
#pragma once

#include <string>
#include <string_view>

#include "game/config/node_type.h"

struct FoodData;
struct Node;
struct Properties;

namespace catalogue {

// The global tuning (Game::properties), or built-in defaults (reported once) when none is loaded.
const Properties& properties();

// The record at index in the catalogue list of type, or null (reported) when there is none.
const Node* StationRecord(NodeType type, int index, const std::string& who);
// Dish foodIndex of the catalogue, or null (a warning naming `who` is logged).
const FoodData* Dish(int foodIndex, std::string_view who);
// Position of the record in the dish catalogue (by identity), or -1.
int DishIndexOf(const FoodData* food);
// Sprite name of form formIndex of ingredient ingredientIndex, or empty.
std::string FormSprite(int ingredientIndex, int formIndex);

}  // namespace catalogue
