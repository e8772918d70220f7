// One process row of a cookbook entry: the raw ingredient's picture, then the tools it passes
// through in order, joined by arrows. Relies on the catalogue (game/config).
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"

class UI_CookBook_Ingredient : public engine::Component {
 public:
  BRIGADE_COMPONENT(UI_CookBook_Ingredient)

  std::string itemPrefab = "UI/CookBookItem";
  std::string arrowPrefab = "UI/CookBookArrow";

  void VisitFields(engine::FieldVisitor& v) override;

  // Rebuilds the row for ingredient ingredientIndex in form formIndex (0: the raw picture only).
  // Indexes outside the catalogue and form chains that loop are reported; the row then stops.
  void SetIngredientProcess(int ingredientIndex, int formIndex);
  // Destroys every child of the row.
  void Clear();
};
