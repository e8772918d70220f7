// Guarded lookups into the dish and ingredient catalogue of Game::properties: content is
// validated on load, but an index that is still out of range at run time is reported and ignored.
#pragma once

#include <string>
#include <string_view>

struct FoodData;
struct Properties;

namespace service_catalogue {

// The global tuning (Game::properties), or built-in defaults (reported once) when none is loaded.
const Properties& properties();

// Dish foodIndex of the catalogue, or null (a warning naming `who` is logged).
const FoodData* Dish(int foodIndex, std::string_view who);
// Position of the record in the dish catalogue (by identity), or -1.
int DishIndexOf(const FoodData* food);
// Sprite name of form formIndex of ingredient ingredientIndex, or empty.
std::string FormSprite(int ingredientIndex, int formIndex);

}  // namespace service_catalogue
