// A plate station's waiter: takes a finished dish from its station, asks the level for the seated
// customer who should get it, walks it to that table with a bouncing step and walks back. Shows a
// refusal and a calm floating note when nobody seated has ordered the dish. Walks with an engine
// NavMeshAgent; bounces and refusal are tweens of its model.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "game/service/waiter_state.h"

namespace engine {
class NavMeshAgent;
}
class Food;
class PlateTower;
class TableTower;
struct FoodData;

class Waiter : public engine::Component {
 public:
  BRIGADE_COMPONENT(Waiter)

  engine::Ref<engine::GameObject> meshHolder;  // the visible model; bounces while serving
  engine::Ref<engine::GameObject> foodHolder;  // where the carried dish sits
  engine::Ref<Food> currentFood;               // the dish carried (owned as a child), or none
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<PlateTower> connectedTower;  // set by Init
  engine::Ref<TableTower> tableToServe;
  // The refusal animation: the model shakes about y to this angle and back, this many times.
  float notInOrdersAnimationAngle = 20.0f;     // degrees
  float notInOrdersAnimationDuration = 0.1f;   // seconds per swing
  int notInOrdersAnimationSwings = 4;
  WaiterState state = WaiterState::waitingForFood;
  std::string messagePrefab;  // template of the floating Message
  std::string notePrefab;     // template of the calm floating note (a dish nobody ordered yet)
  // What the waiter says while it holds a dish no seated guest ordered.
  static constexpr const char* kNotOrderedNote = "Not ordered yet";
  bool inNotInOrderAnimation = false;

  // Binds the waiter to its station and moves it under the board's waiters holder.
  void Init(PlateTower* _plateTower);
  // Holds a new dish from the station and looks for its customer.
  void GetFood(const FoodData* foodData);
  // Looks (again) for the seated customer of the held dish; sets off or shows its note.
  void CheckTable();
  void MoveToTable(TableTower* table);
  // Hands the dish to the table and walks back.
  void GiveFood();
  void MoveBackToPlateTower();
  // Back at the station: wait, or take the next dish at once if it is ready.
  void WaitForFood();
  // Drops the held dish; the waiter walks on to where it was going.
  void DestroyFood();
  // Starts (true) or ends (false) the bounce of the model.
  void JumpLoopActive(bool active);
  void NotInOrdersAnimation();
  void WrongAnimation();
  // A floating message at the waiter's position.
  void SendErrorMessage(const std::string& _message);
  // The same text in the calm note's look (notePrefab; the message's when it has none).
  void SendNote(const std::string& _note);
  void NotInOrderAnimationFinished() { inNotInOrderAnimation = false; }

  // Whether the navigation agent has reached its destination.
  [[nodiscard]] bool AgentArrived() const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // A floating text from this template over the waiter.
  void ShowMessage(const std::string& prefab, const std::string& _message);
};
