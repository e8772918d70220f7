// ArrowController: scrolls the arrow pattern of a ribbon along -v by one tile length per second
// of game time, so the chevrons drawn on a line move the way its spline runs (the way cooks
// travel on it). The ribbon keeps the offset; the drawer lays the chevrons from it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "engine/world/spline_components.h"

class ArrowController : public engine::Component {
 public:
  BRIGADE_COMPONENT(ArrowController)

  engine::Ref<engine::PathGenerator> meshRenderer;  // the ribbon showing the arrows; its own when left empty

  void VisitFields(engine::FieldVisitor& v) override { BRIGADE_FIELD(v, meshRenderer); }

 protected:
  void Awake() override;
  void Update() override;
};
