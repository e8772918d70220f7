// One line of a dish's recipe: an ingredient kind in one of its forms. Also what a plate
// station shows and stores per line.
#pragma once

#include <cstdint>

#include "engine/scene/fields.h"

struct FoodIngredient {
  int32_t ingredientIndex = 0;  // index into the catalogue's ingredients
  int32_t formIndex = 0;        // index into that ingredient's productForms (0 = raw)

  bool operator==(const FoodIngredient& o) const {
    return ingredientIndex == o.ingredientIndex && formIndex == o.formIndex;
  }
  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, ingredientIndex);
    BRIGADE_FIELD(v, formIndex);
  }
};
