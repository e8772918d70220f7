// Elements: the holders of a board's parts (nodes, tables, obstacles, lines, customers, waiters).
// A component inside the board, its links set in the board template.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

class Elements : public engine::Component {
 public:
  BRIGADE_COMPONENT(Elements)

  engine::Ref<engine::GameObject> nodesHolder;      // parent of the station nodes
  engine::Ref<engine::GameObject> tablesHolder;     // parent of the table nodes
  engine::Ref<engine::GameObject> obstacleHolder;   // parent of the obstacles
  engine::Ref<engine::GameObject> linesHolder;      // parent of every line drawn
  engine::Ref<engine::GameObject> customersHolder;  // parent of every customer
  engine::Ref<engine::GameObject> waitersHolder;    // parent of every waiter

  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, nodesHolder);
    BRIGADE_FIELD(v, tablesHolder);
    BRIGADE_FIELD(v, obstacleHolder);
    BRIGADE_FIELD(v, linesHolder);
    BRIGADE_FIELD(v, customersHolder);
    BRIGADE_FIELD(v, waitersHolder);
  }
};
