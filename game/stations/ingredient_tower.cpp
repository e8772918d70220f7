// IngredientTower: stock, forwarding arrivals, the stock loop, power, stages and placement.
#include "game/stations/ingredient_tower.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/ui/image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/camera_component.h"
#include "game/board/line.h"
#include "game/config/node.h"
#include "game/config/properties.h"
#include "game/stations/stage_rules.h"
#include "game/stations/station_badge.h"
#include "game/stations/station_calls.h"
#include "game/workers/cook.h"
#include "game/workers/cook_pool.h"
#include "game/workers/product.h"

// Passes a station's product on to arriving cooks and keeps a stock for when there is nowhere to
// send it. An arrival sends cooks down the outgoing lines at once, or adds one unit to the stock
// if there are none; SpawnLoop later drains that stock at a fixed interval. Each arrival also adds
// power, and power unlocks stages that allow more lines and change the interval. Set has to come
// first, since it loads the node that gives the limits and rates, and starts the loop. LateUpdate
// only keeps the stock counter clear of the power badge.
void IngredientTower::Set(NodeType _type, int _nodeIndex, bool startActive) {
  nodeType = _type;
  nodeIndex = _nodeIndex;
  SetNode();
  SwitchActive(startActive);
  if (node) {
    currentSpawnRate = node->spawnRate;
    if (ingredientImage && !node->productForms.empty()) ingredientImage->sprite = node->productForms[0].formSprite.name;
    maxPower = node->maxPower;
  }
  ShowPowerText();
  if (powerText) powerText->text = stage_rules::PowerLabel(power, maxPower);
  SetStagesUI();
  SetStageMeshes();
  SetCapacityText(currentCapacity);
  StartRoutine(SpawnLoop());
}

void IngredientTower::SwitchActive(bool isActive) {
  active = isActive;
  if (activeMeshesHolder) activeMeshesHolder->SetActive(active);
  if (deactiveMeshesHolder) deactiveMeshesHolder->SetActive(!active);
}

void IngredientTower::SwitchConnect(bool isConnected, bool /*connectedOut*/) {
  // Connecting only ever switches the station on; a call with false leaves it as it is.
  if (isConnected && !active) SwitchActive(true);
}

void IngredientTower::Connected(Line* line, bool isOwner) {
  // Makes room before the base class handles the new line: at stage 1, two lines are allowed, so
  // with two present the first in the list is cleared.
  if (isOwner && static_cast<int>(linesOut.size()) > currentStage) ClearLine(true, 0);
  Tower::Connected(line, isOwner);
}

void IngredientTower::ReceiveCook(Cook* cook) {
  Tower::ReceiveCook(cook);
  // A cook sent on directly does not touch the stock; only the stock loop uses it up.
  if (linesOut.empty())
    AddToStock();
  else
    SendCookWithProduct();
  // Power must rise first, because SetStageMeshes works out the reached stages from it.
  IncreasePower();
  SetStageMeshes();
}

void IngredientTower::SendCookWithProduct() {
  CookPool* pool = CookPool::Instance.get();
  const Properties* tuning = station_calls::Tuning();
  if (!pool || !tuning || !node) return;
  if (cookIndex < 0) {
    // Stock from the template before any cook came: send it with the first cook kind.
    cookIndex = 0;
  }
  // A copy, so that a change to linesOut while cooks are being sent cannot upset the loop.
  std::vector<engine::Ref<Line>> lines = linesOut;
  for (const engine::Ref<Line>& line : lines) {
    if (!line) continue;
    Cook* cook = pool->GetCook();
    // When the pool has no cook, this line misses its turn and the others are still tried. The
    // product is made only after this test, so none is left without a carrier.
    if (!cook) continue;
    Product* product = station_calls::MakeProduct(scene(), node, 0, "IngredientTower");
    cook->Init(cookIndex, line.get(), product);
  }
  ShowPowerText();
}

engine::Routine IngredientTower::SpawnLoop() {
  while (linesOut.empty() || currentCapacity == 0) co_await engine::NextFrame();
  SendCookWithProduct();
  // One pass costs one unit of stock however many lines there are: three lines get three cooks for
  // a single unit.
  RemoveFromStock();
  // The wait comes after the sending, so the first unit leaves as soon as there is both a line and
  // stock.
  co_await engine::WaitSeconds(currentSpawnRate);
  currentProductionStep = 0;
  // The next pass is a fresh routine that checks lines, stock and interval again.
  StartRoutine(SpawnLoop());
}

// Stage 0 allows a first line; at stage 2 a third may be added but not a fourth.
bool IngredientTower::CheckCanAddLineOut() const { return currentStage >= static_cast<int>(linesOut.size()); }

void IngredientTower::AddToStock() {
  currentProductionStep = 0;
  const int capacity = node ? node->stockCapacity : 0;
  // With a capacity of 5, a sixth unit is dropped. The inner max keeps the upper bound from
  // falling below 0, which std::clamp does not permit; without a node the stock stays 0.
  currentCapacity = std::clamp(currentCapacity + 1, 0, std::max(0, capacity));
  SetCapacityText(currentCapacity);
}

void IngredientTower::RemoveFromStock() {
  const int capacity = node ? node->stockCapacity : 0;
  currentCapacity = std::clamp(currentCapacity - 1, 0, std::max(0, capacity));
  SetCapacityText(currentCapacity);
}

void IngredientTower::SetCapacityText(int amount) {
  // Fullness is read from currentCapacity, so callers pass that same value as amount. With a
  // capacity of 5, a stock of 3 reads "x3" and 5 reads "MAX"; 0 hides the counter.
  const bool full = node && currentCapacity == node->stockCapacity;
  if (capacityText) capacityText->text = full ? std::string("MAX") : "x" + std::to_string(amount);
  if (capacityHolder) capacityHolder->SetActive(amount != 0);
}

void IngredientTower::IncreasePower() {
  power = stage_rules::ClampPower(power + 1, maxPower);
  if (powerText) powerText->text = stage_rules::PowerLabel(power, maxPower);
  ShowPowerText();
}

void IngredientTower::ShowPowerText() {
  if (powerText) powerText->gameObject().SetActive(power > 0);
}

void IngredientTower::SetStagesUI() {
  stage_rules::BuildStageIcons(stagesUIHolder.get(), stageImage.get(), stages.size(), stageImages);
}

void IngredientTower::SetStageMeshes() {
  // The callback raises the stage only for a k above the current one, so repeated calls do not
  // shorten the interval again and the stage never drops.
  stage_rules::ShowReachedStages(power, maxPower, stages, stageImages, [this](int k) {
    if (currentStage < k) IncreaseStage();
  });
  // The ingredient model and the counter sit on the anchor of the highest reached stage.
  const int count = static_cast<int>(stages.size());
  // The stage can lie outside the list, for instance when the list is empty, so the index is
  // checked first.
  if (currentStage < count && stages[static_cast<size_t>(currentStage)]) {
    engine::Transform& top = stages[static_cast<size_t>(currentStage)]->transform();
    if (top.childCount() > 0) {
      engine::Transform& anchor = top.GetChild(0);
      if (productObjectHolder) {
        engine::Transform& t = productObjectHolder->transform();
        // The holder goes under the anchor only to take its place, then returns to the station
        // with its world position kept.
        t.SetParent(&anchor, false);
        t.SetLocalPosition(glm::vec3(0.0f));
        t.SetLocalScale(glm::vec3(1.0f));
        t.SetParent(&transform(), true);
      }
      if (capacityHolder) {
        engine::Transform& t = capacityHolder->transform();
        t.SetParent(&anchor, false);
        t.SetLocalPosition(glm::vec3(0.0f));
        t.SetParent(&transform(), true);
      }
    }
  }
  UpdateStagesUI();
}

void IngredientTower::UpdateStagesUI() { stage_rules::ColourStageIcons(stageImages, linesOut.size()); }

void IngredientTower::IncreaseStage() {
  ++currentStage;
  // The factor compounds: after two stages the interval is the node's rate times the factor
  // squared. That is why Set loads the rate before it shows the stages.
  currentSpawnRate *= kStageRateFactor;
}

void IngredientTower::LateUpdate() {
  if (!capacityHolder || !powerText) return;
  StationBadge* counter = capacityHolder->GetComponentInChildren<StationBadge>();
  // This local is the badge and hides the member number of the same name.
  const StationBadge* power = powerText->gameObject().GetComponent<StationBadge>();
  const auto* rect = counter ? counter->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!canvas || !power) return;
  if (!camera_) camera_ = engine::CameraComponent::main(scene());
  engine::CameraComponent* cameraComponent = camera_.get();
  if (!cameraComponent) return;
  engine::Transform& place = canvas->transform();
  // Home is recorded once, before the first push. Recording it again later would take a pushed
  // place for home and let the counter drift.
  if (!counterHomeKnown_) {
    counterHome_ = place.localPosition();
    counterHomeKnown_ = true;
  }
  // Back home before measuring; written only when it was pushed, so a still badge dirties nothing.
  if (place.localPosition() != counterHome_) place.SetLocalPosition(counterHome_);
  const engine::Camera camera = cameraComponent->ToCamera();
  engine::Rect counterRect, powerRect;
  // If either badge has no shown rectangle, nothing can overlap and the counter stays at home.
  if (!station_badges::ShownRect(*counter, camera, counterRect) || !station_badges::ShownRect(*power, camera, powerRect)) return;
  constexpr float kGap = 4.0f;  // pixels between the two, at least
  // The missing room in pixels: a power badge at x 100, 40 wide, and a counter at 130 give 100 +
  // 40 + 4 - 130 = 14. Zero or less means the gap is already there.
  const float short_ = powerRect.x + powerRect.width + kGap - counterRect.x;
  if (short_ <= 0.0f) return;
  const glm::vec3 at = place.position();
  // Projects a step of one world unit along x to find pixels per unit at this spot; at 50 pixels
  // per unit, 14 pixels become a push of 0.28 units.
  const float perUnit = camera.WorldToScreenPoint(at + glm::vec3(1.0f, 0.0f, 0.0f)).x - camera.WorldToScreenPoint(at).x;
  // Guards the division, and a view in which world x does not run to the right on the screen.
  if (perUnit <= 0.0f) return;
  place.SetPosition(at + glm::vec3(short_ / perUnit, 0.0f, 0.0f));
}
