// Level: the controller on the root of every board. It registers itself as Level::current when
// the board is created, sets up every station node before the first frame, turns the primary
// pointer into lines and cuts each frame while the game plays, and on teardown hands workers
// back to the pool and collects the coins left lying. The customer, heart and coin operations
// are implemented with the service code (game/service/level_customers.cpp).
// Relies on engine::Pointer, CameraComponent and PhysicsScene for input, and Game::properties.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "game/board/order_wave.h"
#include "game/board/tutorial_node_pair.h"

namespace engine {
class CameraComponent;
struct Ray;
}  // namespace engine

struct FoodData;
class Environments;
class Mechanics;
class Elements;
class NodeController;
class Customer;
class TableTower;
class Line;
class Coin;

class Level : public engine::Component {
 public:
  BRIGADE_COMPONENT(Level)

  // The board created last; every object of a board reaches the board through it.
  static engine::Ref<Level> current;

  engine::Ref<engine::CameraComponent> mainCamera;  // pointer rays are cast from it
  engine::Ref<Environments> environment;
  engine::Ref<Mechanics> mechanics;
  engine::Ref<Elements> elements;
  bool ready = false;      // the board has started (the HUD's restart works only then)
  bool completed = false;  // kept for the board data; nothing reads it
  bool cutReady = true;    // the press under way may cut lines
  bool cutRefusalSaid = false;  // the press under way has already said why its cut is refused
  glm::vec3 mouseFirstPosition{0.0f};  // screen position of the last press (pixels, z 0)
  engine::Ref<NodeController> selectedNode;  // station where the current drag started
  engine::Ref<NodeController> hoveredNode;   // station under the pointer during the drag
  std::vector<int> forcedOrderIndexes;    // template: dishes of the first customers, in order
  std::vector<int> possibleOrderIndexes;  // template: dishes later customers draw from
  int currentForcedIndex = 0;             // customers spawned so far (index into the forced list)
  int customerCount = 0;                  // template: customers to serve
  int completedCustomersCount = 0;        // customers served so far
  std::vector<engine::Ref<Customer>> customersInLine;   // the queue, front first
  std::vector<engine::Ref<Customer>> customersAtTable;  // sent to a seat and not yet gone
  std::vector<TutorialNodePair> tutorialNodes;  // template: expected connections and cuts
  int currentTutorialNodeIndex = 0;             // next expected pair
  int unlockedFoodIndex = -1;                   // template: dish marked new in the cookbook
  float timeLimit = 0.0f;  // template: seconds to serve everyone in; 0 means no time limit
  float patienceScale = 1.0f;  // template: customers wait this many times their dish's waitTime
  // Puzzle fields, each off unless the board sets it (content/README.md).
  std::vector<int> fixedOrders;         // template: one dish per customer, in spawn order; none: drawn
  float prepTime = 0.0f;                // template: seconds to look before the first guest is seated
  std::vector<OrderWave> orderWaves;    // template: the dishes drawn from change at these customers
  int linePar = 0;                      // template: the third star's most lines connected; 0: no par
  std::string idea;                     // template: the decision the board asks for ("shared-tool")
  float prepLeft = 0.0f;  // seconds of preparation still to come; the clock stands and nobody is seated
  std::vector<engine::Ref<NodeController>> nodes;  // tables first, then the others, child order
  std::vector<engine::Ref<NodeController>> workerNodes;
  std::vector<engine::Ref<NodeController>> indgredientNodes;
  std::vector<engine::Ref<NodeController>> toolNodes;
  std::vector<engine::Ref<NodeController>> foodNodes;
  std::vector<engine::Ref<TableTower>> tableTowers;  // an empty entry for a non-table station
  std::vector<engine::Ref<Line>> lines;  // every line spawned here, in spawn order; only grows
  engine::Ref<Line> currentLine;         // the line being drawn
  std::vector<glm::vec3> splinePoints;   // control points of the line being drawn (start, end)
  int currentHeartsCount = 0;
  std::vector<engine::Ref<Coin>> coins;  // coins lying on the board
  int coinsPaid = 0;  // coins its customers paid, counted as they pay (they reach the counter later)
  // Every line connected here, in the order they were connected; a cut one reads empty. A
  // tutorial pair's deleteLineIndex names its line in this list, so taps and drags that were
  // discarded never shift it.
  std::vector<engine::Ref<Line>> connectedLines;

  // Fixed values of the pointer queries.
  static constexpr float kPointerRayLength = 1000.0f;   // world units
  static constexpr float kPointerSphereRadius = 1.0f;   // coin tap and cut, world units
  static constexpr float kPointerLiftPixels = 75.0f;    // coin tap and cut aim above the finger
  static constexpr float kCutMarkerLift = 0.01f;        // marker height over the cut hit
  static constexpr float kZeroDirection = 1e-5f;        // shorter directions count as zero
  static constexpr const char* kLineTag = "Line";

  // --- set-up ---
  // Once before the board's first update: level-start event, stations, customers, hearts, play,
  // cookbook.
  void InitLevel();
  // Fills nodes and the per-kind lists and creates every station: tables first, then the rest.
  void InitNodes();
  // Hands every cook on this board's lines back to the pool (before the board is destroyed: the
  // destruction takes the board's whole tree as it stands when it is marked).
  void ReturnCooksToPool();
  // Time scale 0, then Game::Pause(). PlayTime: time scale 1, then Game::Play().
  void PauseTime();
  void PlayTime();

  // --- line drawing (pointer phases, in this order within a frame) ---
  void MouseButtonDown();
  void MouseButton();
  void MouseButtonUp();
  // The connection table: may a line go from _selectedNode to _hoveredNode?
  bool CheckCanConnect(NodeController* _selectedNode, NodeController* _hoveredNode);
  // On release: connect the drawn line if the rules and the tutorial allow it, else discard it.
  void CheckConnection();
  // currentLine->Connect(selectedNode->tower, hoveredNode->tower).
  void ConnectLine();

  // --- customers, hearts and coins (implemented in game/service/level_customers.cpp) ---
  void SpawnCustomers();
  // One more customer at the end of the queue; replacing: the dish of the customer who left
  // unserved and is replaced by this one (-1 at the start of the board).
  void SpawnNewCustomer(int replacing = -1);
  // Name of a customer template drawn uniformly from Game::properties->customerPrefabs.
  std::string GetRandomCustomer();
  // A dish index drawn uniformly from possibleOrderIndexes.
  int GetRandomFoodIndex();
  // The dish of the customer spawned k-th (0-based): the fixed list, else the forced one, else a
  // draw from the wave in force at k (possibleOrderIndexes before the first wave). Past a fixed
  // list, a customer who replaces one lost unserved asks for the same dish.
  int DishOfCustomer(int k, int replacing = -1);
  // The list customer k draws from when nothing fixes its dish.
  [[nodiscard]] const std::vector<int>& DrawListAt(int k) const;
  // True while the board's preparation time runs (after the lesson, before the first guest).
  [[nodiscard]] bool Preparing() const { return prepLeft > 0.0f; }
  void CheckEmptySeatsForCustomers();
  engine::Routine CheckEmptySeatsForCustomersEnum();
  engine::Routine ReorderCustomersInLineEnum();
  // First table with a free seat, in tableTowers order, or null.
  TableTower* GetEmptyTable();
  // The seated customer waiting for dish foodIndex with the least time left, or null.
  Customer* GetAvailableTableForFood(int foodIndex);
  void CustomerServed(Customer* customer, const FoodData* foodData);
  void CustomerLeftTable(Customer* customer);
  void CheckTablesFor_WaitingWaiters();
  void SetHearts();
  void LoseHeart();
  void CollectAllCoins();
  // Fisher-Yates shuffle in place with the game's random source; returns the list.
  template <class T>
  std::vector<T>& ShuffleList(std::vector<T>& list);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // A new line from the node's station; it becomes currentLine and joins lines.
  void SpawnCurrentLine(NodeController* node);
  // Moves the drawn line's free end (floor point, or the hovered station) and rebuilds its spline.
  void UpdateLine();
  // The floor point under the pointer; also updates the drawn line's obstacle flag and colour.
  glm::vec3 GetSecondPositionforSpline();
  // True while the tutorial still expects pairs.
  [[nodiscard]] bool TutorialRunning() const;
  // Drag branch and cut branch of MouseButton.
  void DragLine();
  void CutLines();
  // The pointer's screen position in pixels, and the camera ray through a screen point.
  [[nodiscard]] glm::vec3 PointerScreenPosition() const;
  [[nodiscard]] bool ScreenRay(glm::vec3 screen, engine::Ray& out) const;
  // A draw in [0, n) from the game's random source.
  static int RandomIndex(int n);
};

template <class T>
std::vector<T>& Level::ShuffleList(std::vector<T>& list) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    int k = RandomIndex(n);
    --n;
    std::swap(list[k], list[n]);
  }
  return list;
}
