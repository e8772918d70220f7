// Environments: the board's camera rig, set in the board template. Nothing reads it at run time;
// it keeps the rig reachable from the board for tools.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

class Environments : public engine::Component {
 public:
  BRIGADE_COMPONENT(Environments)

  engine::Ref<engine::GameObject> virtualCamera;

  void VisitFields(engine::FieldVisitor& v) override { BRIGADE_FIELD(v, virtualCamera); }
};
