// A station kind and a record index taken together. Kept for data that names a product this way.
#pragma once

#include <cstdint>

#include "engine/scene/fields.h"
#include "game/config/node_type.h"

struct ProductInfo {
  NodeType type = NodeType::Cook;
  int32_t productIndex = 0;

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, type);
    BRIGADE_FIELD(v, productIndex);
  }
};
