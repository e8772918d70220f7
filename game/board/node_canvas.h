// NodeCanvas: the holders of a station's world canvas (requirements, production steps, tool
// item). Set in the station templates; the station kinds find their widgets under them.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

class NodeCanvas : public engine::Component {
 public:
  BRIGADE_COMPONENT(NodeCanvas)

  engine::Ref<engine::GameObject> requirements;
  engine::Ref<engine::GameObject> productionSteps;
  engine::Ref<engine::GameObject> toolItemHolder;

  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, requirements);
    BRIGADE_FIELD(v, productionSteps);
    BRIGADE_FIELD(v, toolItemHolder);
  }
};
