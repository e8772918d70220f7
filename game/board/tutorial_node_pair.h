// TutorialNodePair: one expected step of a tutorial board, either a connection from startNode
// to endNode or the cut of the line at deleteLineIndex in the board's lines.
// Plain data kept in Level::tutorialNodes; set in the board template.
#pragma once

#include "engine/scene/fields.h"

class NodeController;

struct TutorialNodePair {
  engine::Ref<NodeController> startNode;  // the only node a drag may start at; empty: no drag
  engine::Ref<NodeController> endNode;    // the node the drag must end at; empty: any valid end
  int deleteLineIndex = -1;               // index in Level::lines of the line to cut; -1: no cut

  void VisitFields(engine::FieldVisitor& v);  // in node_controller.cpp, where NodeController is complete
};
