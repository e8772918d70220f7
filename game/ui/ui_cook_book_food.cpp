// One dish entry of the cookbook.
#include "game/ui/ui_cook_book_food.h"

#include <string>

#include "engine/core/log.h"
#include "engine/templates/template_library.h"
#include "game/board/level.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/ui/dish_news.h"
#include "game/ui/ui_cook_book_ingredient.h"

void UI_CookBook_Food::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, foodImage);
  BRIGADE_FIELD(v, foodNameText);
  BRIGADE_FIELD(v, ingredientPrefab);
  BRIGADE_FIELD(v, newFoodImage);
}

// Clear runs before the index check, so an entry reused for a bad index does not keep the rows of
// its former dish. Valid indexes run from 0 to foods.size() - 1; with 12 dishes, 12 is already
// refused.
void UI_CookBook_Food::Set(int foodIndex) {
  Clear();
  const NodesScriptable* catalogue = Game::properties ? &Game::properties->nodes : nullptr;
  if (!catalogue || foodIndex < 0 || foodIndex >= static_cast<int>(catalogue->foods.size())) {
    engine::log::Warning("UI_CookBook_Food: dish " + std::to_string(foodIndex) + " is not in the catalogue");
    ActivateNewFoodImage(false);
    return;
  }
  const FoodData& dish = catalogue->foods[static_cast<size_t>(foodIndex)];
  if (foodImage) foodImage->sprite = dish.sprite.name;
  if (foodNameText) foodNameText->text = dish.name;
  for (const FoodIngredient& line : dish.foodIngredients) {
    engine::GameObject* object = engine::TemplateLibrary::Get().Instantiate(scene(), ingredientPrefab, &gameObject());
    UI_CookBook_Ingredient* row = object ? object->GetComponent<UI_CookBook_Ingredient>() : nullptr;
    if (!row) {
      engine::log::Warning("UI_CookBook_Food: row template '" + ingredientPrefab + "' gives no UI_CookBook_Ingredient");
      if (object) engine::Destroy(object);
      // All rows come from the same template, so the next ones would fail alike; stopping here
      // gives one warning instead of one per ingredient.
      break;
    }
    row->SetIngredientProcess(line.ingredientIndex, line.formIndex);
  }
  const Level* board = Level::current.get();
  // Without a board no dish counts as new, and the marker is switched off explicitly.
  ActivateNewFoodImage(board && foodIndex == dish_news::NewDishOf(*board));
}

void UI_CookBook_Food::Clear() {
  const auto& children = transform().children();
  // Starts at 1 to spare the header. Destruction waits for the end of the frame, so the list keeps
  // its length while the loop walks it.
  for (size_t i = 1; i < children.size(); ++i) engine::Destroy(&children[i]->gameObject());
  ingredients.clear();
}

void UI_CookBook_Food::ActivateNewFoodImage(bool active) {
  if (newFoodImage) newFoodImage->gameObject().SetActive(active);
}
