// The cook station: the source of all work on a board. While it has power and an outgoing line it
// sends one empty cook down each outgoing line every currentSpawnRate seconds. Arriving cooks add
// power; power moves it through stages, each shortening the interval by 0.8 and allowing one more
// outgoing line. Shows its power ("MAX" at the top), its stage models and one icon per stage.
// Relies on Tower, the CookPool and the engine's widgets.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/stations/tower.h"


class CookTower : public Tower {
 public:
  BRIGADE_COMPONENT(CookTower)

  // Interval factor of each reached stage.
  static constexpr float kStageRateFactor = 0.8f;

  std::vector<engine::Ref<engine::GameObject>> stages;  // one model part per stage, lowest first
  int power = 0;                 // current power; the board writes the start power before Set
  int maxPower = 0;              // copied from node->maxPower in Set
  float currentSpawnRate = 2.0f; // seconds between two sends; node->spawnRate * 0.8^currentStage
  engine::Ref<engine::GameObject> stagesUIHolder;  // parent of the stage icons
  engine::Ref<engine::Image> stageImage;           // template of one stage icon
  std::vector<engine::Ref<engine::Image>> stageImages;  // one icon per stage, same order
  engine::Ref<engine::Text> powerText;
  engine::Ref<engine::GameObject> activeMeshesHolder;    // shown while active
  engine::Ref<engine::GameObject> deactiveMeshesHolder;  // shown while inactive

  void Set(NodeType _type, int _nodeIndex, bool startActive = false) override;
  void SwitchConnect(bool isConnected, bool connectedOut) override;
  void Disconnected(Line* line, bool isOwner) override;
  void SwitchActive(bool isActive) override;
  // One pass: send a cook down every line one frame after the start, wait, start the next pass.
  engine::Routine SpawnLoop() override;
  // One empty cook of this station's kind down each outgoing line, in list order.
  void SendCook() override;
  void ReceiveCook(Cook* cook) override;

  // Whether a drag may start here: currentStage >= number of outgoing lines.
  [[nodiscard]] bool CheckCanAddLineOut() const;
  // power + 1 up to maxPower; the text reads the number, or "MAX" at maxPower.
  void IncreasePower();
  // Rebuilds the stage icons, one per stage (once, in Set).
  void SetStagesUI();
  // Recomputes the reached stages after a power change and shows their models and icons.
  void SetStageMeshes();
  // Icons of stages in use by a line solid, the others faint.
  void UpdateStagesUI();
  // currentStage + 1 and the interval times 0.8.
  void IncreaseStage();

  [[nodiscard]] int stage() const { return currentStage; }

  void VisitFields(engine::FieldVisitor& v) override {
    Tower::VisitFields(v);
    BRIGADE_FIELD(v, stages);
    BRIGADE_FIELD(v, power);
    BRIGADE_FIELD(v, maxPower);
    BRIGADE_FIELD(v, currentSpawnRate);
    BRIGADE_FIELD(v, stagesUIHolder);
    BRIGADE_FIELD(v, stageImage);
    BRIGADE_FIELD(v, powerText);
    BRIGADE_FIELD(v, activeMeshesHolder);
    BRIGADE_FIELD(v, deactiveMeshesHolder);
  }

 private:
  std::vector<engine::Ref<Line>> sendScratch_;  // SendCook's copy of the lines, reused
  int currentStage = 0;  // highest stage reached; never decreases
};
