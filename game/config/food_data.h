// One dish customers can order: its look, price, patience and recipe.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/assets/asset_refs.h"
#include "engine/scene/fields.h"
#include "game/config/food_ingredient.h"

struct FoodData {
  std::string name;                           // display name and identity of the dish
  engine::SpriteRef sprite;                   // icon in the order bubble and the cookbook
  engine::TemplateRef prefab;                 // the plate a waiter carries
  int32_t price = 0;                          // coins paid for it
  float waitTime = 0.0f;                      // how long a customer who ordered it waits, s
  glm::vec4 color{0.0f, 0.0f, 0.0f, 0.0f};    // tint of the order bubble
  std::vector<FoodIngredient> foodIngredients;  // the recipe, in display order

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, name);
    BRIGADE_FIELD(v, sprite);
    BRIGADE_FIELD(v, prefab);
    BRIGADE_FIELD(v, price);
    BRIGADE_FIELD(v, waitTime);
    BRIGADE_FIELD(v, color);
    BRIGADE_FIELD(v, foodIngredients);
  }
};
