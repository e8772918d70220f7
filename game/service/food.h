// The dish a waiter carries: the visible object made from the dish's template, and which
// catalogue record it shows. Relies on the catalogue records of game/config.
#pragma once

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"

struct FoodData;

class Food : public engine::Component {
 public:
  BRIGADE_COMPONENT(Food)

  const FoodData* foodData = nullptr;  // shared catalogue record, not owned

  // Remembers the dish this object shows.
  void Set(const FoodData* _foodData) { foodData = _foodData; }
};
