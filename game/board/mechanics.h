// Mechanics: the board's marker and queue points: the cut marker under the cutting finger, the
// front place of the customer queue and the exit point. Links set in the board template.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

class Mechanics : public engine::Component {
 public:
  BRIGADE_COMPONENT(Mechanics)

  engine::Ref<engine::GameObject> deleteCircle;               // cut marker; hidden at rest
  engine::Ref<engine::GameObject> customerLineStartPosition;  // front place of the queue
  engine::Ref<engine::GameObject> customerLineLeavePosition;  // where leaving customers go

  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, deleteCircle);
    BRIGADE_FIELD(v, customerLineStartPosition);
    BRIGADE_FIELD(v, customerLineLeavePosition);
  }
};
