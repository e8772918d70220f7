// A dish of the catalogue and the lines of its recipe.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/assets/asset_refs.h"

// One recipe line: an ingredient kind in one of its forms.
struct FoodIngredient {
  int32_t ingredientIndex = 0;  // into nodes.ingredients
  int32_t formIndex = 0;        // into that ingredient's productForms
  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, ingredientIndex);
    BRIGADE_FIELD(v, formIndex);
  }
};

struct FoodData {
  std::string name;
  engine::SpriteRef sprite;
  engine::TemplateRef prefab;  // the plate a waiter carries
  int32_t price = 0;
  float waitTime = 0;          // seconds a customer who ordered it waits
  glm::vec4 color{1.0f};
  std::vector<FoodIngredient> foodIngredients;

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
