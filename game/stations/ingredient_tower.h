// The ingredient station: turns arriving cooks into raw products of its ingredient. With outgoing
// lines it forwards one product down each at once; without, it stocks one unit up to the record's
// stockCapacity, and its loop drains the stock down the lines one unit per interval. Power and
// stages as at the cook station. Shows power, stock ("x" + count or "MAX") and the ingredient icon.
// Relies on Tower, the CookPool, Product and the engine's widgets.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/ui/image.h"
#include "engine/world/camera_component.h"
#include "engine/ui/text.h"
#include "game/stations/tower.h"


class IngredientTower : public Tower {
 public:
  BRIGADE_COMPONENT(IngredientTower)

  static constexpr float kStageRateFactor = 0.8f;

  int currentProductionStep = 0;  // reset when a unit is stocked or a stock send completes
  engine::Ref<engine::GameObject> activeMeshesHolder;
  engine::Ref<engine::GameObject> deactiveMeshesHolder;
  engine::Ref<engine::GameObject> productObjectHolder;  // ingredient model on the top stage
  engine::Ref<engine::GameObject> capacityHolder;       // stock counter; hidden at 0
  engine::Ref<engine::Text> capacityText;
  int currentCapacity = 0;         // units in stock, 0 .. node->stockCapacity
  float currentSpawnRate = 2.0f;   // seconds per stock unit sent
  engine::Ref<engine::Text> powerText;  // hidden while power is 0
  int power = 0;
  int maxPower = 0;
  std::vector<engine::Ref<engine::GameObject>> stages;  // first child of each: the top anchor
  engine::Ref<engine::GameObject> stagesUIHolder;
  engine::Ref<engine::Image> stageImage;
  std::vector<engine::Ref<engine::Image>> stageImages;
  engine::Ref<engine::Image> ingredientImage;  // icon of form 0 of the ingredient

  void Set(NodeType _type, int _nodeIndex, bool startActive = false) override;
  // Deletes the oldest outgoing line when a new one would exceed currentStage + 1.
  void Connected(Line* line, bool isOwner) override;
  // Switches on when connected; losing lines never stops the loop here.
  void SwitchConnect(bool isConnected, bool connectedOut) override;
  void SwitchActive(bool isActive) override;
  void ReceiveCook(Cook* cook) override;
  // Runs from Set on: sends one stock unit down every line, then waits currentSpawnRate.
  engine::Routine SpawnLoop() override;
  // One raw product down each outgoing line, carried by a cook of the last arrived kind.
  void SendCookWithProduct() override;

  [[nodiscard]] bool CheckCanAddLineOut() const;
  void AddToStock();
  void RemoveFromStock();
  // The counter reads "MAX" at capacity, else "x" + amount; hidden when amount is 0.
  void SetCapacityText(int amount);
  void IncreasePower();
  void SetStagesUI();
  void SetStageMeshes();
  void UpdateStagesUI();
  void ResetSteps() { currentProductionStep = 0; }
  void IncreaseStage();

  [[nodiscard]] int stage() const { return currentStage; }
  // Keeps the counter's badge clear of the power's on screen: riding on a higher stage it drifts
  // towards the power away from the screen's middle, so it is slid outwards as far as needed.
  void LateUpdate() override;

  void VisitFields(engine::FieldVisitor& v) override {
    Tower::VisitFields(v);
    BRIGADE_FIELD(v, currentProductionStep);
    BRIGADE_FIELD(v, activeMeshesHolder);
    BRIGADE_FIELD(v, deactiveMeshesHolder);
    BRIGADE_FIELD(v, productObjectHolder);
    BRIGADE_FIELD(v, capacityHolder);
    BRIGADE_FIELD(v, capacityText);
    BRIGADE_FIELD(v, currentCapacity);
    BRIGADE_FIELD(v, currentSpawnRate);
    BRIGADE_FIELD(v, powerText);
    BRIGADE_FIELD(v, power);
    BRIGADE_FIELD(v, maxPower);
    BRIGADE_FIELD(v, stages);
    BRIGADE_FIELD(v, stagesUIHolder);
    BRIGADE_FIELD(v, stageImage);
    BRIGADE_FIELD(v, ingredientImage);
  }

 private:
  glm::vec3 counterHome_{0.0f};  // the counter canvas's own place on the stock holder
  bool counterHomeKnown_ = false;
  engine::Ref<engine::CameraComponent> camera_;  // the board's main camera, found once
  void ShowPowerText();
  int currentStage = 0;
};
