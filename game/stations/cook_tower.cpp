// CookTower: power, stages, the sending loop and the stage icons.
#include "game/stations/cook_tower.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/line.h"
#include "game/config/node.h"
#include "game/stations/stage_rules.h"
#include "game/workers/cook.h"
#include "game/workers/cook_pool.h"

// Turns power into a steady stream of cooks down the outgoing lines. Set loads the node's values
// and builds the icons before it works out the stages, because reaching a stage shortens the
// loaded interval. Afterwards a new line or an arriving cook can start SpawnLoop, which sends,
// waits and starts its own next pass.
void CookTower::Set(NodeType _type, int _nodeIndex, bool startActive) {
  nodeType = _type;
  nodeIndex = _nodeIndex;
  SetNode();
  SwitchActive(startActive);
  if (node) {
    maxPower = node->maxPower;
    currentSpawnRate = node->spawnRate;
  }
  SetStagesUI();
  SetStageMeshes();
}

void CookTower::SwitchActive(bool isActive) {
  active = isActive;
  if (activeMeshesHolder) activeMeshesHolder->SetActive(active);
  if (deactiveMeshesHolder) deactiveMeshesHolder->SetActive(!active);
  if (powerText) powerText->text = std::to_string(power);
}

void CookTower::SwitchConnect(bool isConnected, bool /*connectedOut*/) {
  Tower::SwitchConnect(isConnected, false);
  if (!linesOut.empty() && !isSpawning && power > 0) StartRoutine(SpawnLoop());
  UpdateStagesUI();
}

void CookTower::Disconnected(Line* line, bool isOwner) {
  Tower::Disconnected(line, isOwner);
  UpdateStagesUI();
}

// Activity and power are tested anew on each pass, so the loop ends by itself when either is gone.
// A stage reached during the wait shortens the next wait, not the current one.
engine::Routine CookTower::SpawnLoop() {
  if (!active || power == 0) co_return;
  co_await StartRoutine(Tower::SpawnLoop());
  SendCook();
  co_await engine::WaitSeconds(currentSpawnRate);
  StartRoutine(SpawnLoop());
}

void CookTower::SendCook() {
  CookPool* pool = CookPool::Instance.get();
  if (!pool) return;
  // Copy: a cook that arrives at once could change our lines while we walk them. The copy's
  // storage is kept between passes (taken out while in use, so a nested send stays safe).
  std::vector<engine::Ref<Line>> lines = std::move(sendScratch_);
  lines.assign(linesOut.begin(), linesOut.end());
  for (const engine::Ref<Line>& line : lines) {
    // A line deleted earlier in this pass leaves an empty reference in the copy.
    if (!line) continue;
    if (Cook* cook = pool->GetCook()) cook->Init(nodeIndex, line.get());
  }
  lines.clear();
  sendScratch_ = std::move(lines);
}

// Power has to rise before the loop is started: at power 0 SpawnLoop would return at once. This is
// how a station connected without power begins to send.
void CookTower::ReceiveCook(Cook* cook) {
  Tower::ReceiveCook(cook);
  IncreasePower();
  SetStageMeshes();
  if (!linesOut.empty() && !isSpawning) StartRoutine(SpawnLoop());
}

// Stage 0 allows a first line (0 >= 0) but not a second (0 >= 1); stage n allows n + 1 lines.
bool CookTower::CheckCanAddLineOut() const { return currentStage >= static_cast<int>(linesOut.size()); }

void CookTower::IncreasePower() {
  power = stage_rules::ClampPower(power + 1, maxPower);
  if (powerText) powerText->text = stage_rules::PowerLabel(power, maxPower);
}

void CookTower::SetStagesUI() {
  stage_rules::BuildStageIcons(stagesUIHolder.get(), stageImage.get(), stages.size(), stageImages);
}

void CookTower::SetStageMeshes() {
  stage_rules::ShowReachedStages(power, maxPower, stages, stageImages, [this](int k) {
    if (currentStage < k) IncreaseStage();
  });
  UpdateStagesUI();
}

void CookTower::UpdateStagesUI() { stage_rules::ColourStageIcons(stageImages, linesOut.size()); }

// Factors compound: from 2.0 s the interval becomes 1.6 s, then 1.28 s.
void CookTower::IncreaseStage() {
  ++currentStage;
  currentSpawnRate *= kStageRateFactor;
}
