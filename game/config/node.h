// One station kind of the catalogue (a cook kind, an ingredient, a tool, a plate, a table) with
// its tuning numbers and templates. Plain read-only data once loaded.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/assets/asset_refs.h"
#include "engine/scene/fields.h"
#include "game/config/node_type.h"
#include "game/config/product_forms.h"

struct Node {
  std::string name;                       // identity: tools are found by it, products compare by it
  NodeType type = NodeType::Cook;         // must equal the catalogue list holding the record
  engine::SpriteRef toolSprite;           // tool icon in the cookbook's process chain
  float speed = 0.0f;                     // cook kinds: worker speed along a line, world units/s
  float spawnRate = 2.0f;                 // cook and ingredient stations: production interval, s
  glm::vec4 color{0.0f, 0.0f, 0.0f, 0.0f};  // for authors only
  int32_t maxPower = 0;                   // highest power of cook and ingredient stations
  int32_t productionSteps = 3;            // deliveries a tool needs for one transformation
  int32_t stockCapacity = 3;              // products an ingredient station can hold
  engine::TemplateRef towerPrefab;        // station object made for every node of this kind
  engine::TemplateRef cookPrefab;         // for authors only (workers come from the cook pool)
  std::vector<ProductForms> productForms; // ingredient kinds: form 0 raw, then the tool forms

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, name);
    BRIGADE_FIELD(v, type);
    BRIGADE_FIELD(v, toolSprite);
    BRIGADE_FIELD(v, speed);
    BRIGADE_FIELD(v, spawnRate);
    BRIGADE_FIELD(v, color);
    BRIGADE_FIELD(v, maxPower);
    BRIGADE_FIELD(v, productionSteps);
    BRIGADE_FIELD(v, stockCapacity);
    BRIGADE_FIELD(v, towerPrefab);
    BRIGADE_FIELD(v, cookPrefab);
    BRIGADE_FIELD(v, productForms);
  }
};
