// A small board for the board tests, driven the way a finger drives it: screen points fed to
// the scene's engine::Pointer, turned into rays by the board's camera and answered by physics.
// Stations are RecordingTower (the station base plus a log of what it was told), created from
// test templates written to a scratch content folder beside copies of the game's node and
// line templates, so those two are the ones under test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "game/config/node_type.h"
#include "game/stations/tower.h"

class Level;
class Line;
class NodeController;

// The station base with a record of the protocol calls it received, across all stations.
class RecordingTower : public Tower {
 public:
  BRIGADE_COMPONENT(RecordingTower)
  static std::vector<std::string>& Log();
  void Connected(Line* line, bool isOwner) override;
  void Disconnected(Line* line, bool isOwner) override;
  void SwitchConnect(bool isConnected, bool connectedOut) override;
};

// One station of a test board.
struct NodeSpec {
  std::string id;
  NodeType type = NodeType::Cook;
  glm::vec3 position{0.0f};
  int productIndex = 0;
  bool table = false;  // under the tables holder instead of the nodes holder
  bool startActive = false;
  int startPower = 1;
};

class BoardFixture {
 public:
  BoardFixture();
  ~BoardFixture();

  // Builds the board (nodes, optional obstacles JSON, extra Level fields) and runs its first frame.
  Level& Build(const std::vector<NodeSpec>& nodes, const nlohmann::json& levelFields = nlohmann::json::object(),
               const nlohmann::json& obstacles = nlohmann::json::array());

  // The JSON description of such a board (for wrapping it in other objects).
  static nlohmann::json BoardJson(const std::vector<NodeSpec>& nodes,
                                  const nlohmann::json& levelFields = nlohmann::json::object(),
                                  const nlohmann::json& obstacles = nlohmann::json::array());
  // The node of an id given in the NodeSpec.
  NodeController& node(const std::string& id);
  Tower& tower(const std::string& id);
  // Screen point of a world point (what the finger touches to be over it), pixels.
  glm::vec2 Screen(glm::vec3 world) const;
  // Screen point of a node's position.
  glm::vec2 At(const std::string& id);
  // The finger position whose lifted aim (coin tap, cut) lands on a world point.
  glm::vec2 AimAt(glm::vec3 world) const;

  // One frame of 1/60 s; pointer events queued before it apply in it.
  void Step(int frames = 1);
  void Press(glm::vec2 p);
  void Move(glm::vec2 p);
  void Release(glm::vec2 p);
  // Press at a, move to b (one frame each), release at b.
  void Drag(glm::vec2 a, glm::vec2 b);

  engine::Scene scene;
  Level* level = nullptr;

  static constexpr uint32_t kNodeLayer = 8, kCoinLayer = 9, kCutLayer = 10, kObstacleLayer = 11;
  static const glm::vec4 kBlocked, kUnblocked;
};
