// Customer: queue, seat, patience and the two ways out.
#include "game/service/customer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera_component.h"
#include "engine/world/nav_components.h"
#include "game/board/level.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/flow/catalogue_lookup.h"
#include "game/service/coin.h"
#include "game/service/ui_customer_ingredient.h"
#include "game/stations/table_tower.h"

namespace {

// Linear mix, with f clamped so the result stays between a and b.
glm::vec4 Blend(const glm::vec4& a, const glm::vec4& b, float f) {
  f = std::clamp(f, 0.0f, 1.0f);
  return a + (b - a) * f;
}

}  // namespace

void Customer::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, agent);
  BRIGADE_FIELD(v, stage);
  BRIGADE_FIELD(v, foodIndex);
  BRIGADE_FIELD(v, isLeaving);
  BRIGADE_FIELD(v, leavePosition);
  BRIGADE_FIELD(v, canvas);
  BRIGADE_FIELD(v, speechBubbleHolder);
  BRIGADE_FIELD(v, foodImage);
  BRIGADE_FIELD(v, ingredientsGrid);
  BRIGADE_FIELD(v, ui_IngredientPrefab);
  BRIGADE_FIELD(v, foodColorImages);
  BRIGADE_FIELD(v, timeFillImage);
  BRIGADE_FIELD(v, alarmImage);
  BRIGADE_FIELD(v, priceText);
  BRIGADE_FIELD(v, remainingTime);
  BRIGADE_FIELD(v, totalTime);
  BRIGADE_FIELD(v, green);
  BRIGADE_FIELD(v, yellow);
  BRIGADE_FIELD(v, orange);
  BRIGADE_FIELD(v, red);
  BRIGADE_FIELD(v, coinPrefab);
}

// Patience is the dish's waitTime scaled by the level: 40 seconds at a scale of 1.5 gives 60.
// Without a level the scale is 1. Without a dish totalTime is 0, and the patience routine then
// runs out on its first step.
void Customer::Init(int _foodIndex, const glm::vec3& _leavePosition) {
  leavePosition = _leavePosition;
  agent = gameObject().GetComponent<engine::NavMeshAgent>();
  foodIndex = _foodIndex;
  const FoodData* dish = catalogue::Dish(foodIndex, "Customer.foodIndex");
  const Level* level = Level::current.get();
  totalTime = (dish ? dish->waitTime : 0.0f) * (level ? level->patienceScale : 1.0f);
  SetSpeechBubble();
  if (speechBubbleHolder) speechBubbleHolder->SetActive(false);
  stage = CustomerStages::inLine;
}

// Each part of the bubble is optional, and whatever depends on the dish is skipped when the lookup
// fails. Old icons are cleared before new ones are made, so filling the bubble again does not add
// to the previous order's icons.
void Customer::SetSpeechBubble() {
  const FoodData* dish = catalogue::Dish(foodIndex, "Customer.foodIndex");
  if (foodImage && dish) foodImage->sprite = dish->sprite.name;
  ClearInredientsUI();
  if (dish && ingredientsGrid && !ui_IngredientPrefab.empty()) {
    for (const FoodIngredient& entry : dish->foodIngredients) {
      engine::GameObject* icon =
          engine::TemplateLibrary::Get().Instantiate(scene(), ui_IngredientPrefab, ingredientsGrid.get());
      auto* ui = icon ? icon->GetComponent<UI_CustomerIngredient>() : nullptr;
      if (ui && ui->ingredientImage)
        ui->ingredientImage->sprite = catalogue::FormSprite(entry.ingredientIndex, entry.formIndex);
    }
  }
  for (const auto& image : foodColorImages)
    if (image && dish) image->color = dish->color;
  if (priceText && dish) priceText->text = std::to_string(dish->price);
  SwitchAlarm(false);
}

void Customer::ClearInredientsUI() {
  if (!ingredientsGrid) return;
  for (engine::Transform* child : ingredientsGrid->transform().children()) engine::Destroy(&child->gameObject());
}

void Customer::MoveTo(const glm::vec3& position) {
  if (!agent) return;
  agent->SetDestination(position);
  // Undoes an earlier Wait(), which leaves the agent stopped.
  agent->Resume();
}

// Only starts the walk. Update() polls for arrival while the stage is goingToTable and then calls
// Sit(), which reads the seat stored here.
void Customer::ConnectToTableAndSeat(TableTower* tableTower, std::shared_ptr<Seat> _seat) {
  connectedTable = tableTower;
  seat = std::move(_seat);
  if (agent && seat && seat->seatTransform) {
    agent->SetDestination(seat->seatTransform->transform().position());
    agent->Resume();
  }
  stage = CustomerStages::goingToTable;
}

bool Customer::AgentArrived() const {
  engine::NavMeshAgent* a = agent.get();
  // A customer without an agent counts as arrived, so it sits down or disappears on its next
  // update instead of getting stuck in a walking stage.
  if (!a) return true;
  const glm::vec3 v = a->velocity();
  // The distance counts only once the path has been computed. Being within stoppingDistance is
  // still not enough while the agent follows a path and moves, so the customer settles only after
  // coming to rest.
  return !a->pathPending() && a->remainingDistance() <= a->stoppingDistance &&
         (!a->hasPath() || (v.x * v.x + v.y * v.y + v.z * v.z) == 0.0f);
}

// Only the two walking stages need polling. A queued customer waits for calls from outside, and a
// seated one is driven by the patience routine.
void Customer::Update() {
  if (stage == CustomerStages::leaving) {
    if (AgentArrived()) DestroySelf();
  } else if (stage == CustomerStages::goingToTable) {
    if (AgentArrived()) Sit();
  }
}

void Customer::Sit() {
  stage = CustomerStages::sitting;
  if (seat && seat->seatTransform) transform().SetLocalEulerAngles(seat->seatTransform->transform().localEulerAngles());
  // The agent is switched off before the customer is placed exactly on the seat, since it may have
  // stopped up to stoppingDistance away. Leave() enables it again for the walk out.
  if (agent) {
    agent->Stop();
    agent->SetEnabled(false);
  }
  if (seat && seat->seatTransform) transform().SetPosition(seat->seatTransform->transform().position());
  // Set before the level is asked to check its tables at the end of this method, so that check
  // finds the seat marked as taken.
  if (seat) seat->customerSeated = true;

  if (speechBubbleHolder) speechBubbleHolder->SetActive(true);
  if (canvas) {
    if (engine::CameraComponent* camera = engine::CameraComponent::main(scene())) {
      engine::Transform& bubble = canvas->transform();
      glm::vec3 angles = bubble.eulerAngles();
      // Only the tilt is copied from the camera; the bubble keeps its own y and z angles.
      angles.x = camera->transform().eulerAngles().x;
      bubble.SetEulerAngles(angles);
    }
  }
  StartTime();
  if (Level* level = Level::current.get()) level->CheckTablesFor_WaitingWaiters();
}

void Customer::StartTime() {
  // A starting value only: the routine's first step, run inside StartRoutine below, replaces it
  // with the time left from totalTime.
  remainingTime = catalogue::properties().customerWaitTime;
  if (timeFillImage) timeFillImage->SetFillAmount(1.0f);
  StartRoutine(TimePassEnum());
}

void Customer::SwitchAlarm(bool active) {
  if (alarmImage) alarmImage->gameObject().SetActive(active);
}

// Three equal blends cover the first three quarters of the patience, and the last quarter stays
// red. For t = 0.375 the second case applies with a factor of 4 * 0.125 = 0.5, halfway from yellow
// to orange. Values past 1, which the last step can produce, also give red.
glm::vec4 Customer::PatienceColor(float t) const {
  if (t <= 0.25f) return Blend(green, yellow, 4.0f * t);
  if (t <= 0.5f) return Blend(yellow, orange, 4.0f * (t - 0.25f));
  if (t <= 0.75f) return Blend(orange, red, 4.0f * (t - 0.5f));
  return red;
}

engine::Routine Customer::TimePassEnum() {
  float elapsed = 0.0f;
  for (;;) {
    // Ends the countdown once the customer has been served, so a paying guest cannot cost a heart
    // while waiting to walk off.
    if (isLeaving) co_return;
    // This test also keeps the division by totalTime below away from zero. With totalTime 20 and
    // elapsed 5, t is 0.25: the bar is three quarters full and yellow.
    if (elapsed < totalTime) {
      elapsed += engine::clock().deltaTime();
      const float t = elapsed / totalTime;
      if (timeFillImage) timeFillImage->SetFillAmount(1.0f - std::clamp(t, 0.0f, 1.0f));
      const bool alarmShowing = alarmImage && alarmImage->gameObject().activeSelf();
      // The alarm is switched on once when the remaining time reaches the threshold, and is not
      // touched again while it shows.
      if (totalTime - elapsed <= catalogue::properties().customerAlarmStartSeconds && !alarmShowing) SwitchAlarm(true);
      if (timeFillImage) timeFillImage->color = PatienceColor(t);
      remainingTime = totalTime - elapsed;
      co_await engine::NextFrame();
    } else {
      remainingTime = 0.0f;
      if (timeFillImage) {
        timeFillImage->SetFillAmount(0.0f);
        timeFillImage->color = red;
      }
      if (Level* level = Level::current.get()) level->LoseHeart();
      // Leaving runs as a routine of its own, so this one can end here and the heart is lost only
      // once.
      StartRoutine(LostAndLeaveEnum());
      co_return;
    }
  }
}

void Customer::PayAndLeave() { StartRoutine(PayAndLeaveEnum()); }

// isLeaving is set before the wait so that the patience routine stops on its next step. Payment
// comes before the pause, so the coin drops where the customer sits.
engine::Routine Customer::PayAndLeaveEnum() {
  isLeaving = true;
  if (speechBubbleHolder) speechBubbleHolder->SetActive(false);
  connectedTable = nullptr;
  PayMoney();
  co_await engine::WaitSeconds(1.0f);
  Leave();
}

engine::Routine Customer::LostAndLeaveEnum() {
  isLeaving = true;
  if (speechBubbleHolder) speechBubbleHolder->SetActive(false);
  // The table must be told before the reference to it is cleared on the next line.
  if (TableTower* table = connectedTable.get()) table->SeatLeft(seat.get());
  connectedTable = nullptr;
  // The replacement gets the same dish index, so the lost order comes back to the board with a new
  // guest.
  if (Level* level = Level::current.get()) level->SpawnNewCustomer(foodIndex);
  co_await engine::WaitSeconds(0.0f);
  Leave();
}

// Without a coin template, or when the template has no Coin, nothing is paid and the level's
// coinsPaid stays unchanged. An unknown dish still drops a coin, worth 0.
void Customer::PayMoney() {
  const FoodData* dish = catalogue::Dish(foodIndex, "Customer.foodIndex");
  if (coinPrefab.empty()) return;
  engine::GameObject* object = engine::TemplateLibrary::Get().Instantiate(scene(), coinPrefab, nullptr);
  Coin* coin = object ? object->GetComponent<Coin>() : nullptr;
  if (!coin) {
    engine::log::Warning("customer: coin template \"" + coinPrefab + "\" has no Coin");
    if (object) engine::Destroy(object);
    return;
  }
  // Must precede coin->Set(), because the jump takes its starting point from the coin's current
  // position.
  object->transform().SetPosition(transform().position());
  object->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  const int price = dish ? dish->price : 0;
  // Counted when the coin is dropped, not when it is collected. It comes before Set(), which may
  // collect the coin at once if the board has no free spot.
  if (Level* level = Level::current.get()) level->coinsPaid += price;
  coin->Set(price);
}

void Customer::Wait() {
  if (agent) agent->Stop();
}

// The agent is enabled first because Sit() switched it off. The leaving stage makes Update()
// destroy the customer at the exit, while the level is told right away, as the walk begins.
void Customer::Leave() {
  if (agent) {
    agent->SetEnabled(true);
    agent->SetDestination(leavePosition);
    agent->Resume();
  }
  stage = CustomerStages::leaving;
  if (Level* level = Level::current.get()) level->CustomerLeftTable(this);
}

void Customer::DestroySelf() { engine::Destroy(&gameObject()); }

void UI_CustomerIngredient::VisitFields(engine::FieldVisitor& v) { BRIGADE_FIELD(v, ingredientImage); }
