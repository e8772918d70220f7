// The test board (see board_fixture.h).
#include "tests/game/board/board_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/assets/data_errors.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "engine/ui/outline.h"
#include "engine/ui/screen.h"
#include "engine/world/camera_component.h"
#include "engine/world/world.h"
#include "game/board/level.h"
#include "game/board/node_controller.h"
#include "game/board/register.h"
#include "game/stations/register.h"
#include "game/config/properties.h"
#include "game/flow/game.h"

namespace fs = std::filesystem;
using nlohmann::json;

// The two colours must differ, as tests tell a refused line from an accepted one by comparing
// against them. TestProperties hands the same values to the game.
const glm::vec4 BoardFixture::kBlocked{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 BoardFixture::kUnblocked{1.0f, 1.0f, 1.0f, 1.0f};

// One list for all stations of the process, created at first use. Entries stand in call order,
// which tests compare, and each new BoardFixture empties it.
std::vector<std::string>& RecordingTower::Log() {
  static std::vector<std::string> log;
  return log;
}

// Logs before calling the base, so anything the base call logs in turn comes after its cause. The
// name is the parent's, because a station is a child of its node: node "A" gives "A connected
// out", where the station's own name would be the same for all.
void RecordingTower::Connected(Line* line, bool isOwner) {
  Log().push_back(gameObject().transform().parent()->gameObject().name + (isOwner ? " connected out" : " connected in"));
  Tower::Connected(line, isOwner);
}

void RecordingTower::Disconnected(Line* line, bool isOwner) {
  Log().push_back(gameObject().transform().parent()->gameObject().name +
                  (isOwner ? " disconnected out" : " disconnected in"));
  Tower::Disconnected(line, isOwner);
}

// The first flag gives on or off, the second the side: (false, true) on node "A" is logged as "A
// switch off out".
void RecordingTower::SwitchConnect(bool isConnected, bool connectedOut) {
  Log().push_back(gameObject().transform().parent()->gameObject().name + " switch " + (isConnected ? "on" : "off") +
                  (connectedOut ? " out" : " in"));
  Tower::SwitchConnect(isConnected, connectedOut);
}

namespace {

// Uses the enum value as an index into the name table without a range check, so t must be a
// declared NodeType. BoardJson needs the exact spelling, both for the template path and for the
// "type" field.
const char* KindName(NodeType t) { return engine::EnumNames<NodeType>::names()[static_cast<size_t>(t)].data(); }

// A scratch content folder: the game's node and line templates plus a test station.
std::string ScratchContent() {
  // The process id keeps test processes that run side by side out of each other's files.
  const fs::path root = fs::temp_directory_path() / ("brigade_board_tests_" + std::to_string(::getpid()));
  const fs::path templates = root / "templates";
  fs::create_directories(templates / "Nodes");
  fs::create_directories(templates / "Objects");
  fs::create_directories(templates / "Towers");
  // Without overwrite_existing, copy_file would throw on a file left in a folder of the same
  // process id by an earlier run.
  for (const auto& e : fs::directory_iterator("content/templates/Nodes"))
    fs::copy_file(e.path(), templates / "Nodes" / e.path().filename(), fs::copy_options::overwrite_existing);
  fs::copy_file("content/templates/Objects/Line.json", templates / "Objects" / "Line.json",
                fs::copy_options::overwrite_existing);
  // The unnamed stream is closed at the end of the statement, so the file is complete before
  // anything loads it. The same holds for the two stations below.
  std::ofstream(templates / "Towers" / "Station.json")
      << R"({ "name": "Station", "components": [ { "type": "RecordingTower" } ] })";
  // Real producing stations whose template power differs from any node's start power.
  std::ofstream(templates / "Towers" / "Cook.json")
      << R"({ "name": "Cook", "components": [ { "type": "CookTower", "fields": { "power": 9 } } ] })";
  std::ofstream(templates / "Towers" / "Ingredient.json")
      << R"({ "name": "Ingredient", "components": [ { "type": "IngredientTower", "fields": { "power": 9 } } ] })";
  return root.string();
}

// Fills the catalogue that a NodeSpec's productIndex points into. Indexes 0 and 1 exist in all
// five lists and give the recording station; index 2 exists only for cooks and ingredients. A
// larger one, such as 7, has no record, which a set-up test relies on.
std::shared_ptr<Properties> TestProperties() {
  auto p = std::make_shared<Properties>();
  NodesScriptable* catalogue = &p->nodes;
  for (auto* list : {&catalogue->cooks, &catalogue->ingredients, &catalogue->tools, &catalogue->plates,
                     &catalogue->tables})
    for (int i = 0; i < 2; ++i) {
      Node n;
      n.name = "kind" + std::to_string(i);
      n.towerPrefab.name = "Towers/Station";
      n.maxPower = 10;
      list->push_back(n);
    }
  // Index 2 of cooks and ingredients: the real station kinds.
  Node cook;
  cook.towerPrefab.name = "Towers/Cook";
  cook.maxPower = 10;
  catalogue->cooks.push_back(cook);
  Node ingredient;
  ingredient.type = NodeType::Ingredient;
  ingredient.towerPrefab.name = "Towers/Ingredient";
  ingredient.maxPower = 10;
  ingredient.productForms.resize(1);
  catalogue->ingredients.push_back(ingredient);
  // Layers are bit numbers while these fields are masks: layer 8 becomes 256, 9 becomes 512 and 10
  // becomes 1024. The obstacle mask joins layers 11 and 8, 2048 + 256 = 2304, so nodes count as
  // obstacles too.
  p->nodeLayerMask = 1u << BoardFixture::kNodeLayer;
  p->coinLayer = 1u << BoardFixture::kCoinLayer;
  p->cutLayer = 1u << BoardFixture::kCutLayer;
  p->obstacleLayerMask = (1u << BoardFixture::kObstacleLayer) | (1u << BoardFixture::kNodeLayer);
  p->splinePrefab.name = "Objects/Line";
  p->lineBlockedColor = BoardFixture::kBlocked;
  p->lineUnblockedColor = BoardFixture::kUnblocked;
  return p;
}

json Vec(glm::vec3 v) { return json::array({v.x, v.y, v.z}); }

}  // namespace

// Sets up the state shared by the whole process (content root, component registry, log, clock,
// screen, active scene, Game) before any board exists. Build depends on it: templates are found
// under the content root, components by their registered names.
BoardFixture::BoardFixture() {
  // Static, so the scratch folder is written once per process and reused by later fixtures.
  static const std::string content = ScratchContent();
  engine::TemplateLibrary::Get().SetContentRoot(content);
  auto& registry = engine::ComponentRegistry::Get();
  engine::RegisterWorldComponents();
  RegisterBoardComponents();
  RegisterStationsComponents();
  registry.Register<RecordingTower>("RecordingTower");
  // Other code in the same process may have registered Outline already, so it is added only when
  // absent.
  if (!registry.Has("Outline")) registry.Register<engine::Outline>("Outline");
  RecordingTower::Log().clear();
  engine::clock().Reset();
  // A fixed size keeps the pixel positions from Screen the same on every machine.
  engine::screen().SetSize(glm::vec2(1080.0f, 1920.0f));
  engine::Scene::SetActive(&scene);
  engine::InstallWorldServices(scene);
  // New properties for each fixture, so a test may change them without affecting the next one.
  Game::properties = TestProperties();
  Game::state = GameState::play;
}

// Clears the scene first, while Game::properties is still set. Left to its own destructor, the
// scene would go after this body, when the properties are already gone.
BoardFixture::~BoardFixture() {
  scene.Clear();
  Game::properties.reset();
  Game::state = GameState::pause;
}

// Only builds data and touches no scene, so a test can change or wrap the result before
// instantiating it. Other tests reach into it by position: the camera is children[0].children[0],
// so Environment must stay the first child and Camera its first.
json BoardFixture::BoardJson(const std::vector<NodeSpec>& nodes, const json& levelFields, const json& obstacles) {
  json stations = json::array(), tables = json::array();
  for (const NodeSpec& n : nodes) {
    // The kind picks the template, so Ingredient gives "Nodes/IngredientNode". The spec's id also
    // becomes the object's name, which is what node() searches for. The table flag chooses only
    // the holder: a node of type Table without it goes among the stations.
    json node = {{"template", std::string("Nodes/") + KindName(n.type) + "Node"},
                 {"name", n.id},
                 {"id", n.id},
                 {"position", Vec(n.position)},
                 {"fields",
                  {{"NodeController",
                    {{"type", KindName(n.type)},
                     {"productIndex", n.productIndex},
                     {"startActive", n.startActive},
                     {"startPower", n.startPower}}}}}};
    (n.table ? tables : stations).push_back(node);
  }
  // A value such as "@nodes" refers to the object whose "id" is "nodes", so the two must be
  // renamed together. The floor box is 0.1 high and centred at -0.05, which puts its top at y = 0,
  // the height of the nodes; it reaches 15 units each way from the origin.
  json board = {
      {"name", "Board"},
      {"components", json::array({{{"type", "Level"}, {"fields", levelFields}}})},
      {"children",
       json::array(
           {{{"name", "Environment"},
             {"components", json::array({{{"type", "Environments"}, {"fields", {{"virtualCamera", "@camera"}}}}})},
             {"children", json::array({{{"name", "Camera"},
                                        {"id", "camera"},
                                        {"tag", "MainCamera"},
                                        {"position", json::array({0, 14, -9})},
                                        {"components", json::array({{{"type", "CameraComponent"}}})}}})}},
            {{"name", "Mechanics"},
             {"components", json::array({{{"type", "Mechanics"}, {"fields", {{"deleteCircle", "@marker"}}}}})},
             {"children", json::array({{{"name", "Marker"}, {"id", "marker"}, {"active", false}}})}},
            {{"name", "Elements"},
             {"components", json::array({{{"type", "Elements"},
                                          {"fields",
                                           {{"nodesHolder", "@nodes"},
                                            {"tablesHolder", "@tables"},
                                            {"obstacleHolder", "@obstacles"},
                                            {"linesHolder", "@lines"}}}}})},
             {"children",
              json::array({{{"name", "Floor"},
                            {"layer", kCutLayer},
                            {"components", json::array({{{"type", "BoxCollider"},
                                                         {"fields",
                                                          {{"size", json::array({30, 0.1, 30})},
                                                           {"center", json::array({0, -0.05, 0})}}}}})}},
                           {{"name", "Nodes"}, {"id", "nodes"}, {"children", stations}},
                           {{"name", "Tables"}, {"id", "tables"}, {"children", tables}},
                           {{"name", "Obstacles"}, {"id", "obstacles"}, {"children", obstacles}},
                           {{"name", "Lines"}, {"id", "lines"}}})}}})}};
  return board;
}

Level& BoardFixture::Build(const std::vector<NodeSpec>& nodes, const json& levelFields, const json& obstacles) {
  const json board = BoardJson(nodes, levelFields, obstacles);
  engine::DataErrors errors;
  engine::GameObject* root = engine::TemplateLibrary::Get().InstantiateJson(scene, board, "test board", nullptr, errors);
  // Load faults are reported here, not turned into a test failure.
  errors.Report();
  level = root ? root->GetComponent<Level>() : nullptr;
  // The JSON gives the camera a position but no direction. It must face the board before any world
  // point is turned into a screen point, or At and Screen would give pixels that miss the nodes.
  if (engine::GameObject* camera = scene.Find("Camera")) camera->transform().LookAt(glm::vec3(0.0f));
  Step();  // the board starts: stations are created
  return *level;
}

// Finds the object by name and follows the result unchecked, so the id must belong to a board
// already built in this scene.
NodeController& BoardFixture::node(const std::string& id) { return *scene.Find(id)->GetComponent<NodeController>(); }
Tower& BoardFixture::tower(const std::string& id) { return *node(id).tower; }

// Drops the depth and keeps the pixels. Valid only after Build, or once a test has set level
// itself.
glm::vec2 BoardFixture::Screen(glm::vec3 world) const {
  const glm::vec3 s = level->mainCamera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

glm::vec2 BoardFixture::At(const std::string& id) { return Screen(node(id).transform().position()); }

// Takes off in advance the lift that the game adds to the finger position, so the two cancel out
// and the aim lands on the point.
glm::vec2 BoardFixture::AimAt(glm::vec3 world) const {
  return Screen(world) - glm::vec2(0.0f, Level::kPointerLiftPixels);
}

// The time step is fixed, so results do not depend on the machine's speed: Step(20) is a third of
// a second of game time.
void BoardFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) scene.Step(1.0f / 60.0f);
}

void BoardFixture::Press(glm::vec2 p) { scene.GetService<engine::Pointer>()->Press(p); }
void BoardFixture::Move(glm::vec2 p) { scene.GetService<engine::Pointer>()->Move(p); }
void BoardFixture::Release(glm::vec2 p) { scene.GetService<engine::Pointer>()->Release(p); }

// Each event gets a frame of its own, so the board handles the press before the move and the move
// before the release. The pointer jumps from a to b in one move, with no points between; a test
// that needs a path must call Move and Step itself.
void BoardFixture::Drag(glm::vec2 a, glm::vec2 b) {
  Press(a);
  Step();
  Move(b);
  Step();
  Release(b);
  Step();
}
