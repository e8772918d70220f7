// Tower: the base of the five station kinds and the station protocol. Lines, cooks and waiters
// talk to any station through the fifteen virtual operations below (kept in this slot order);
// the kinds replace the ones they need. A station lists the lines it sends along (linesOut) and
// the lines that end at it (linesIn); it does not own them.
// Relies on the catalogue (Game::properties->nodes) and the scene's tweens for the arrival pulse.
#pragma once

#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "game/config/node_type.h"

struct Node;
struct FoodData;
class Line;
class Cook;
class Product;

class Tower : public engine::Component {
 public:
  BRIGADE_COMPONENT(Tower)

  NodeType nodeType = NodeType::Cook;  // kind of the station
  int nodeIndex = 0;                   // index of the record in the catalogue list of the kind
  const Node* node = nullptr;          // the station's record, shared with the catalogue
  bool active = false;                 // switched on (the cook station sends only while active)
  bool isSpawning = false;             // a production loop is running
  const Node* cookNode = nullptr;      // record of the cook kind that arrived last
  int cookIndex = -1;                  // index in cooks of the cook kind that arrived last
  std::vector<engine::Ref<Line>> linesOut;  // lines this station sends along, oldest first
  std::vector<engine::Ref<Line>> linesIn;   // lines ending here, oldest first

  // --- the station protocol, in slot order ---

  // Stores kind and index, looks the record up (SetNode) and switches on or off (SwitchActive).
  virtual void Set(NodeType _type, int _nodeIndex, bool startActive = false);
  // node = the record at nodeIndex in the catalogue list of nodeType; a bad kind or index is
  // reported and leaves node as it was.
  virtual void SetNode();
  // A line was attached: isOwner true when this station sends along it.
  virtual void Connected(Line* line, bool isOwner);
  // A line is going: unlists it; losing the last outgoing line stops production.
  virtual void Disconnected(Line* line, bool isOwner);
  // Connected: switch on if off. Disconnected: isSpawning = false and stop every routine.
  virtual void SwitchConnect(bool isConnected, bool connectedOut);
  // First step of the producing kinds' loops: marks isSpawning, waits one frame.
  virtual engine::Routine SpawnLoop();
  // active = isActive.
  virtual void SwitchActive(bool isActive);
  virtual void SendProductObject(Product* product);
  virtual void ReceiveProductObject(Product* product);
  virtual void ReceiveFood(const FoodData* _foodData);
  virtual void SendCook();
  virtual void SendCookWithProduct();
  // A cook arrived: switch on, remember its kind, pulse the station's scale once.
  virtual void ReceiveCook(Cook* cook);
  // Deletes every outgoing (isOwner) or every incoming line, working on a copy of the list.
  virtual void ClearAllLines(bool isOwner);
  // Deletes the line at index of linesOut (isOwner) or linesIn, if it still exists.
  virtual void ClearLine(bool isOwner, int index);

  // Looks only: a quick squash and stretch of the station (picked, a line landing on it, a line
  // cut off it); none with reduced motion.
  void Squash();

  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, nodeType);
    BRIGADE_FIELD(v, nodeIndex);
    BRIGADE_FIELD(v, active);
  }

 protected:
  // Scale the arrival pulse reaches, and the time of each half (there, then back).
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseHalfSeconds = 0.1f;
  // The squash: wider and lower by these shares, there and back in twice this time.
  static constexpr float kSquashShare = 0.14f;
  static constexpr float kSquashHalfSeconds = 0.07f;
};
