// One guest: queued by the level, sent to a reserved seat, waits against its patience with a
// speech bubble showing the dish, then pays and leaves or gives up and leaves. Walks with an
// engine NavMeshAgent; reaches the board through Level::current and the catalogue through
// Game::properties.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "game/service/customer_stages.h"

namespace engine {
class NavMeshAgent;
class Canvas;
class Image;
class Text;
}  // namespace engine
class TableTower;
struct Seat;

class Customer : public engine::Component {
 public:
  BRIGADE_COMPONENT(Customer)

  engine::Ref<engine::NavMeshAgent> agent;  // the agent on this object, taken in Init
  CustomerStages stage = CustomerStages::inLine;
  engine::Ref<TableTower> connectedTable;  // table of the reserved seat, until leaving starts
  std::shared_ptr<Seat> seat;              // the reserved seat (kept after leaving)
  int foodIndex = 0;                       // ordered dish, index into the dish catalogue
  bool isLeaving = false;
  glm::vec3 leavePosition{0.0f};           // exit point, world units

  // Speech bubble parts (template).
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::GameObject> speechBubbleHolder;
  engine::Ref<engine::Image> foodImage;
  engine::Ref<engine::GameObject> ingredientsGrid;
  std::string ui_IngredientPrefab;  // template of one UI_CustomerIngredient
  std::vector<engine::Ref<engine::Image>> foodColorImages;
  engine::Ref<engine::Image> timeFillImage;
  engine::Ref<engine::Image> alarmImage;
  engine::Ref<engine::Text> priceText;

  float remainingTime = 0.0f;  // patience left, seconds
  float totalTime = 0.0f;      // full patience: the dish's waitTime, seconds

  glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
  glm::vec4 yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  glm::vec4 orange{1.0f, 0.5f, 0.0f, 1.0f};
  glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
  std::string coinPrefab;  // template of the Coin dropped on paying

  // Sets the order (dish index into the catalogue) and the exit point; hides the bubble.
  void Init(int _foodIndex, const glm::vec3& _leavePosition);
  // Fills the bubble for the ordered dish.
  void SetSpeechBubble();
  // Destroys every icon under ingredientsGrid.
  void ClearInredientsUI();
  // Walks to a world position (the queue moving up).
  void MoveTo(const glm::vec3& position);
  // Reserves the seat and walks to it.
  void ConnectToTableAndSeat(TableTower* tableTower, std::shared_ptr<Seat> _seat);
  // Sits on the reserved seat, shows the bubble and starts the patience.
  void Sit();
  // Starts the patience routine (its first step runs inside this call).
  void StartTime();
  // Shows or hides the alarm sign.
  void SwitchAlarm(bool active);
  void PayAndLeave();
  // Served: pay, wait one second of game time, leave.
  engine::Routine PayAndLeaveEnum();
  // Patience over: free the seat, queue a replacement, leave on a later frame.
  engine::Routine LostAndLeaveEnum();
  // Patience, stepped once per frame in game time.
  engine::Routine TimePassEnum();
  // Drops a coin worth the dish's price at the customer's position.
  void PayMoney();
  // Stops the agent.
  void Wait();
  // Walks to the exit and tells the level the table is left.
  void Leave();
  void DestroySelf();

  // Colour of the patience bar at t = elapsed / totalTime (0..1).
  [[nodiscard]] glm::vec4 PatienceColor(float t) const;
  // Whether the navigation agent has reached its destination.
  [[nodiscard]] bool AgentArrived() const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
};
