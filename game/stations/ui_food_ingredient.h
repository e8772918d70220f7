// One ingredient icon of a plate station: the recipe entry it shows, its form's picture and the
// count of matching products in store ("0" reads blank).
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/food_data.h"


class UI_FoodIngredient : public engine::Component {
 public:
  BRIGADE_COMPONENT(UI_FoodIngredient)

  engine::Ref<engine::Image> ingredientImage;
  engine::Ref<engine::Text> ingredientCountText;
  FoodIngredient ingredient;  // the recipe entry shown

  // Shows _ingredient's form picture and a blank count.
  void Reset(const FoodIngredient& _ingredient);
  // Shows _text, except that "0" shows as blank.
  void SetCountText(const std::string& _text);

  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, ingredientImage);
    BRIGADE_FIELD(v, ingredientCountText);
  }
};
