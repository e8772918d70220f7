// NodeController: one station node of a board. It turns the node's designer settings (kind,
// catalogue index, start state, start power) into a station object created from the record's
// tower template, and shows the selection circle while the node is picked or hovered.
// A node object carries an outline, a navigation obstacle and a collider on the node layer;
// child 0 holds the selection circle (its child 0), child 1 the editor-only labels.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "game/config/node_type.h"

namespace engine {
class Outline;
class NavMeshObstacle;
class Text;
}  // namespace engine

struct Node;
class Tower;
class Line;
class NodeCanvas;

class NodeController : public engine::Component {
 public:
  BRIGADE_COMPONENT(NodeController)

  const Node* node = nullptr;                  // not used: the station keeps its own record
  engine::Ref<engine::Outline> outline;        // highlight outline on the node's object
  engine::Ref<Tower> tower;                    // the station made for this node (a child)
  std::vector<engine::Ref<Line>> linesOut;     // kept for the board data; lines live on the station
  std::vector<engine::Ref<Line>> linesIn;
  NodeType type = NodeType::Cook;              // template: kind of the station
  int productIndex = 0;                        // template: record index in the kind's list
  bool startActive = false;                    // template: the station starts switched on
  int startPower = 1;                          // template: start power of cook and ingredient stations
  engine::Ref<engine::GameObject> gameElementsHolder;  // child 0 of the node
  engine::Ref<NodeCanvas> canvas;
  engine::Ref<engine::GameObject> selectedCircle;      // child 0 of gameElementsHolder
  engine::Ref<engine::GameObject> editorStuffHolder;   // child 1 of the node; destroyed at Init
  engine::Ref<engine::Text> editorTypeText;
  engine::Ref<engine::Text> editorIndexText;
  engine::Ref<engine::GameObject> editorSprite;
  engine::Ref<engine::NavMeshObstacle> navMeshObstacle;

  // Finds the node's parts, drops the editor labels and creates the station (SetNode).
  void Init();
  // Creates the station from the catalogue record and sets it up. A bad kind or index, or a
  // record without a station template, is reported and leaves tower empty.
  void SetNode();
  // Shows the selection circle when active, hides it otherwise.
  void Hover(bool active);
  // Turns the highlight outline on or off (finding it first if needed).
  void SwitchOutline(bool active);

  void VisitFields(engine::FieldVisitor& v) override;
};
