// Guarded catalogue lookups for the stations, customers, waiters and tables.
#include "game/flow/catalogue_lookup.h"

#include "engine/core/log.h"
#include "game/config/properties.h"
#include "game/flow/game.h"

namespace catalogue {

// Looks up stations, dishes and ingredient forms in the loaded tuning, answering a bad index with
// a logged warning and null or an empty string. Dish, DishIndexOf and FormSprite read through this
// function and so work on the built-in defaults when nothing is loaded, while StationRecord asks
// Game::properties itself and gives null then. The records handed out are pointers into the
// catalogue, good only as long as it lives unchanged.
const Properties& properties() {
  if (Game::properties) return *Game::properties;
  static const Properties fallback{};
  static bool reported = false;
  if (!reported) {
    engine::log::Warning("service: no Properties loaded; using built-in defaults");
    reported = true;
  }
  return fallback;
}

namespace {
const NodesScriptable& Catalogue() { return properties().nodes; }
}  // namespace

const Node* StationRecord(NodeType type, int index, const std::string& who) {
  if (!Game::properties) {
    engine::log::Warning(who + ": no Properties loaded; station record " + std::to_string(index) + " not found");
    return nullptr;
  }
  const Node* record = Game::properties->nodes.Get(type, index);
  if (!record)
    engine::log::Warning(who + ": no catalogue record " + std::to_string(index) + " for station kind " +
                         std::to_string(static_cast<int>(type)));
  return record;
}

const FoodData* Dish(int foodIndex, std::string_view who) {
  const auto& foods = Catalogue().foods;
  // The test for a negative index must come before the cast, which would turn -1 into a huge
  // size_t.
  if (foodIndex >= 0 && foodIndex < static_cast<int>(foods.size())) return &foods[static_cast<size_t>(foodIndex)];
  engine::log::Warning(std::string(who) + ": dish " + std::to_string(foodIndex) + " is outside foods (" +
                       std::to_string(foods.size()) + " entries)");
  return nullptr;
}

int DishIndexOf(const FoodData* food) {
  if (!food) return -1;
  const auto& foods = Catalogue().foods;
  // Compares addresses, not contents: a copy of a FoodData gives -1 even when its fields equal
  // those of an entry.
  for (size_t i = 0; i < foods.size(); ++i)
    if (&foods[i] == food) return static_cast<int>(i);
  return -1;
}

std::string FormSprite(int ingredientIndex, int formIndex) {
  const auto& ingredients = Catalogue().ingredients;
  if (ingredientIndex < 0 || ingredientIndex >= static_cast<int>(ingredients.size())) {
    engine::log::Warning("service: ingredient " + std::to_string(ingredientIndex) + " is outside ingredients");
    return {};
  }
  // Reached only with a checked ingredientIndex; formIndex is then held against this ingredient's
  // own list, so the same form number may be good for one ingredient and refused for another.
  const auto& forms = ingredients[static_cast<size_t>(ingredientIndex)].productForms;
  if (formIndex < 0 || formIndex >= static_cast<int>(forms.size())) {
    engine::log::Warning("service: form " + std::to_string(formIndex) + " of ingredient " +
                         std::to_string(ingredientIndex) + " is outside its productForms");
    return {};
  }
  return forms[static_cast<size_t>(formIndex)].formSprite.name;
}

}  // namespace catalogue
