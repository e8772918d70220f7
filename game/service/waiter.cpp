// Waiter: carries its station's dishes to the customers who ordered them.
#include "game/service/waiter.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/world/nav_components.h"
#include "engine/world/tweens.h"
#include "game/board/board_hooks.h"
#include "game/board/level.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/flow/catalogue_lookup.h"
#include "game/service/customer.h"
#include "game/service/food.h"
#include "game/service/hud_calls.h"
#include "game/service/message.h"
#include "engine/ui/canvas.h"
#include "game/board/elements.h"
#include "game/board/mechanics.h"
#include "game/board/node_controller.h"
#include "game/stations/plate_tower.h"
#include "game/stations/ui_food_ingredient.h"
#include "game/stations/table_tower.h"
#include "game/flow/accessibility_settings.h"

namespace {
constexpr float kBounceHeight = 0.35f;
constexpr float kBounceHalfSeconds = 0.125f;
}  // namespace

// The station, the dish, the table and the refusal flag are not listed: they belong to a running
// round and are set by Init and the serving methods.
void Waiter::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, meshHolder);
  BRIGADE_FIELD(v, foodHolder);
  BRIGADE_FIELD(v, agent);
  BRIGADE_FIELD(v, notInOrdersAnimationAngle);
  BRIGADE_FIELD(v, notInOrdersAnimationDuration);
  BRIGADE_FIELD(v, notInOrdersAnimationSwings);
  BRIGADE_FIELD(v, state);
  BRIGADE_FIELD(v, messagePrefab);
  BRIGADE_FIELD(v, notePrefab);
}

void Waiter::Init(PlateTower* _plateTower) {
  Level* level = Level::current.get();
  if (level && level->elements && level->elements->waitersHolder)
    transform().SetParent(&level->elements->waitersHolder->transform(), true);
  // An agent already set in the fields wins; the search is only a fallback.
  if (!agent) agent = gameObject().GetComponent<engine::NavMeshAgent>();
  connectedTower = _plateTower;
  state = WaiterState::waitingForFood;
}

bool Waiter::AgentArrived() const {
  engine::NavMeshAgent* a = agent.get();
  // Without an agent the waiter counts as arrived, so Update still completes each trip instead of
  // waiting forever.
  if (!a) return true;
  const glm::vec3 v = a->velocity();
  // A pending path is ruled out first, since the remaining distance does not yet describe the new
  // route. After that the waiter must be within stopping distance and, if it still has a path,
  // standing quite still.
  return !a->pathPending() && a->remainingDistance() <= a->stoppingDistance &&
         (!a->hasPath() || (v.x * v.x + v.y * v.y + v.z * v.z) == 0.0f);
}

void Waiter::Update() {
  // Arrival alone does not say where the waiter is; the state does. In the two waiting states an
  // arrival changes nothing.
  if (!AgentArrived()) return;
  if (state == WaiterState::movingToTable && tableToServe && currentFood)
    GiveFood();
  else if (state == WaiterState::movingToPlate)
    WaitForFood();
}

void Waiter::GetFood(const FoodData* foodData) {
  // Set before the search for a customer: MoveToTable overwrites it when one is found, otherwise
  // the waiter stays in this state holding the dish.
  state = WaiterState::waitingForCustomer;
  engine::GameObject* holder = foodHolder ? foodHolder.get() : &gameObject();
  engine::GameObject* object = nullptr;
  if (foodData && !foodData->prefab.name.empty())
    object = engine::TemplateLibrary::Get().Instantiate(scene(), foodData->prefab.name, holder);
  if (!object) object = scene().CreateObject("Food", holder);  // a dish without a model still travels
  Food* food = object->GetComponent<Food>();
  // A dish template need not carry a Food itself; adding one here lets the code below rely on it.
  if (!food) food = object->AddComponent<Food>();
  food->Set(foodData);
  // Must come before CheckTable, which reads the dish from this field.
  currentFood = food;
  CheckTable();
}

void Waiter::CheckTable() {
  Food* food = currentFood.get();
  // A dish without ingredients is never matched to a customer and causes no refusal either.
  if (!food || !food->foodData || food->foodData->foodIngredients.empty()) return;
  // The level looks customers up by the dish's index, not by its data pointer.
  const int dish = catalogue::DishIndexOf(food->foodData);
  Level* level = Level::current.get();
  Customer* customer = level ? level->GetAvailableTableForFood(dish) : nullptr;
  if (!customer) {
    // The dish and the state are kept, so a later CheckTable can still send the waiter off.
    NotInOrdersAnimation();
    return;
  }
  tableToServe = customer->connectedTable;
  if (tableToServe) MoveToTable(tableToServe.get());
}

void Waiter::MoveToTable(TableTower* table) {
  state = WaiterState::movingToTable;
  JumpLoopActive(true);
  if (agent && table && table->waiterServePosition) {
    agent->SetDestination(table->waiterServePosition->transform().position());
    agent->Resume();
  }
}

void Waiter::GiveFood() {
  // The table receives the dish's data, not the carried object, so the object can be destroyed
  // right after. The data must be read before that.
  if (TableTower* table = tableToServe.get()) table->ReceiveFood(currentFood ? currentFood->foodData : nullptr);
  tableToServe = nullptr;
  if (currentFood) engine::Destroy(&currentFood->gameObject());
  currentFood = nullptr;
  // The bounce is left running for the walk back; WaitForFood ends it.
  MoveBackToPlateTower();
}

void Waiter::MoveBackToPlateTower() {
  state = WaiterState::movingToPlate;
  PlateTower* plate = connectedTower.get();
  if (agent && plate && plate->waiterHolder) {
    agent->SetDestination(plate->waiterHolder->transform().position());
    agent->Resume();
  }
}

void Waiter::WaitForFood() {
  // A waiter already waiting does not ask the station for a dish a second time.
  if (state == WaiterState::waitingForFood) return;
  // The state changes before the station is asked, so a dish handed over during SendFood can set
  // its own state without being overwritten here.
  state = WaiterState::waitingForFood;
  if (PlateTower* plate = connectedTower.get())
    if (plate->CheckFoodReady()) plate->SendFood();
  JumpLoopActive(false);
}

void Waiter::DestroyFood() {
  if (currentFood) engine::Destroy(&currentFood->gameObject());
  currentFood = nullptr;
  tableToServe = nullptr;
  state = WaiterState::waitingForFood;
}

void Waiter::JumpLoopActive(bool active) {
  engine::GameObject* mesh = meshHolder.get();
  if (!mesh) return;
  engine::Transform& t = mesh->transform();
  if (active) {
    // With reduced motion the waiter walks without hopping.
    if (!ReducedMotion()) engine::DOLocalMoveY(t, kBounceHeight, kBounceHalfSeconds).SetLoops(-1, engine::LoopType::Yoyo);
  } else {
    // The bounce loops without end and stops only when killed. This kills the refusal shake on the
    // same transform too, whose OnKill then clears the flag.
    engine::DOKill(&t);
    // A killed tween leaves the model wherever it was in the hop, so it is put back on the ground.
    t.SetLocalPosition(glm::vec3(0.0f));
  }
}

void Waiter::NotInOrdersAnimation() {
  // While one refusal plays, further checks add neither a shake nor another note.
  if (inNotInOrderAnimation) return;
  // Nobody has ordered yet because the lesson holds the customers at the door: no refusal.
  if (const Level* level = Level::current.get(); level && board_hooks::TutorialHoldsTheBoard(*level)) return;
  // Before any guest sits down there is nobody to wait for: the waiter just stands ready.
  if (const Level* level = Level::current.get(); level && level->customersAtTable.empty()) return;
  WrongAnimation();
  SendNote(kNotOrderedNote);
}

void Waiter::WrongAnimation() {
  if (inNotInOrderAnimation) return;
  // The limit itself is excluded: with a limit of 3, level indexes 0, 1 and 2 bounce the book.
  // Without a Game the index counts as 0.
  if ((Game::Instance ? Game::Instance->LevelIndex() : 0) < catalogue::properties().showCookBookHintUntilLevel) service_hud::BounceCookBook();
  inNotInOrderAnimation = true;
  // The refusal: the model shakes its head. Its end (or being cut short by the bounce being
  // killed) clears the flag, so the next refusal can play.
  engine::GameObject* mesh = meshHolder.get();
  // With no model or no swings there is no tween to clear the flag later, so it is cleared at
  // once; otherwise refusals would stay blocked.
  if (!mesh || notInOrdersAnimationSwings <= 0) {
    NotInOrderAnimationFinished();
    return;
  }
  engine::Transform& t = mesh->transform();
  t.SetLocalEulerAngles(glm::vec3(0.0f));
  // The callback can run while the waiter or its model is going away, so it holds references it
  // can test rather than raw pointers.
  engine::Ref<Waiter> self(this);
  engine::Ref<engine::GameObject> meshRef(mesh);
  // With reduced motion the head stays still, but the refusal lasts as long (it gates the next).
  const float angle = ReducedMotion() ? 0.0f : notInOrdersAnimationAngle;
  // Each loop is one swing: with 4 swings of 0.1 s the head goes 0, 20, 0, 20, 0 degrees in 0.4 s.
  // An odd count would end turned, which the reset in OnKill corrects.
  engine::DOLocalRotate(t, glm::vec3(0.0f, angle, 0.0f), notInOrdersAnimationDuration)
      .SetLoops(notInOrdersAnimationSwings, engine::LoopType::Yoyo)
      .OnKill([self, meshRef] {
        if (meshRef) meshRef->transform().SetLocalEulerAngles(glm::vec3(0.0f));
        if (self) self->NotInOrderAnimationFinished();
      });
}

void Waiter::SendNote(const std::string& _note) { ShowMessage(notePrefab.empty() ? messagePrefab : notePrefab, _note); }

void Waiter::SendErrorMessage(const std::string& _message) { ShowMessage(messagePrefab, _message); }

void Waiter::ShowMessage(const std::string& prefab, const std::string& _message) {
  if (prefab.empty()) return;
  engine::GameObject* object = engine::TemplateLibrary::Get().Instantiate(scene(), prefab, nullptr);
  Message* message = object ? object->GetComponent<Message>() : nullptr;
  if (!message) {
    engine::log::Warning("waiter: message template \"" + prefab + "\" has no Message");
    // The object was already created in the scene, so it is removed rather than left there without
    // a text.
    if (object) engine::Destroy(object);
    return;
  }
  // The message has no parent: it appears where the waiter stands now and does not follow it.
  object->transform().SetPosition(transform().position());
  object->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  object->transform().SetLocalEulerAngles(glm::vec3(45.0f, 0.0f, 0.0f));
  message->Set(_message, 0.5f);
}

void Waiter::OnDestroy() {
  // The endless bounce would otherwise outlive the waiter. The model may already be gone, hence
  // the test.
  if (meshHolder) engine::DOKill(&meshHolder->transform());
}
