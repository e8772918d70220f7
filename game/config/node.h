// One station kind of the catalogue, and the forms an ingredient kind can take.
// Records are plain data read from content; defaults are those of a kind made without values.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/assets/asset_refs.h"
#include "game/config/node_type.h"

// One form of an ingredient: index 0 is the raw product of its ingredient station.
struct ProductForms {
  std::string formName;
  std::string toolName;     // name of the tool kind that makes this form
  int32_t enteringIndex = -1;  // form a product must have when it enters that tool; -1 matches none
  engine::SpriteRef formSprite;
  engine::TemplateRef formObject;  // model of a product in this form

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, formName);
    BRIGADE_FIELD(v, toolName);
    BRIGADE_FIELD(v, enteringIndex);
    BRIGADE_FIELD(v, formSprite);
    BRIGADE_FIELD(v, formObject);
  }
};

struct Node {
  std::string name;  // identity: tools are found by name, products and dishes compare kinds by name
  NodeType type = NodeType::Cook;
  engine::SpriteRef toolSprite;
  float speed = 0;           // workers of a cook kind, world units per second
  float spawnRate = 2;       // production interval of cook and ingredient stations, seconds
  glm::vec4 color{0.0f};
  int32_t maxPower = 0;
  int32_t productionSteps = 3;  // deliveries a tool station needs per transformation
  int32_t stockCapacity = 3;    // products an ingredient station can hold
  engine::TemplateRef towerPrefab;
  engine::TemplateRef cookPrefab;
  std::vector<ProductForms> productForms;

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

// A product's kind; nothing creates or reads one, kept so that content made for it loads.
struct ProductInfo {
  NodeType type = NodeType::Cook;
  int32_t productIndex = 0;
  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, type);
    BRIGADE_FIELD(v, productIndex);
  }
};
