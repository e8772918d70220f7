// One dish entry of the cookbook: its picture, its name, the new-dish marker and one process row
// per recipe ingredient. The entry's first child is its header and is kept by Clear.
// Relies on the catalogue (game/config, through Game::properties) and UI_CookBook_Ingredient.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class UI_CookBook_Ingredient;

class UI_CookBook_Food : public engine::Component {
 public:
  BRIGADE_COMPONENT(UI_CookBook_Food)

  engine::Ref<engine::Image> foodImage;
  engine::Ref<engine::Text> foodNameText;
  std::string ingredientPrefab = "UI/CookBookIngredient";
  engine::Ref<engine::Image> newFoodImage;
  std::vector<engine::Ref<UI_CookBook_Ingredient>> ingredients;  // emptied by Clear, never filled

  void VisitFields(engine::FieldVisitor& v) override;

  // Fills the entry for dish foodIndex of the catalogue; an index outside it is reported and
  // leaves the entry with its header only.
  void Set(int foodIndex);
  // Destroys every child after the header; empties ingredients.
  void Clear();
  // Shows or hides the new-dish marker.
  void ActivateNewFoodImage(bool active);
};
