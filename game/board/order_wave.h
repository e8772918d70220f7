// OrderWave: from the atCustomer-th customer of a board on (0-based, in spawn order), dishes are
// drawn from possibleOrderIndexes instead of the board's own list. Plain data of Level::orderWaves.
#pragma once

#include <vector>

#include "engine/scene/fields.h"

struct OrderWave {
  int atCustomer = 0;
  std::vector<int> possibleOrderIndexes;

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, atCustomer);
    BRIGADE_FIELD(v, possibleOrderIndexes);
  }
};
