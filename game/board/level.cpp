// The board controller: registration, set-up, input dispatch and teardown (see level.h). The
// line drawing lives in level_drawing.cpp; the customer side in game/service/level_customers.cpp.
#include "game/board/level.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/time/clock.h"
#include "engine/world/camera_component.h"
#include "game/board/board_hooks.h"
#include "game/board/elements.h"
#include "game/board/environments.h"
#include "game/board/mechanics.h"
#include "game/board/node_controller.h"
#include "game/feedback/haptic_controller.h"
#include "game/flow/game.h"
#include "game/stations/table_tower.h"
#include "game/stations/tower.h"
#include "game/ui/dish_news.h"
#include "game/ui/press_owner.h"
#include "game/workers/cook.h"
#include "game/workers/cook_pool.h"

engine::Ref<Level> Level::current;

void Level::Awake() {
  current = this;
  // The board brings its own camera rig; while the previous board still exists (it goes at the
  // end of this frame) the scene's "main" camera could be that board's, so ours comes first.
  mainCamera = gameObject().GetComponentInChildren<engine::CameraComponent>(true);
  if (!mainCamera) mainCamera = engine::CameraComponent::main(scene());
  environment = gameObject().GetComponentInChildren<Environments>(true);
  mechanics = gameObject().GetComponentInChildren<Mechanics>(true);
  elements = gameObject().GetComponentInChildren<Elements>(true);
  if (!elements) engine::log::Warning("level " + gameObject().name + ": the board has no Elements; no stations");
  if (!mechanics) engine::log::Warning("level " + gameObject().name + ": the board has no Mechanics");
}

void Level::Start() { InitLevel(); }

void Level::InitLevel() {
  Game* game = Game::Instance.get();
  if (game && game->onLevelStarted) game->onLevelStarted->TriggerEvent();
  ready = true;
  prepLeft = prepTime;
  HapticController::PlayDirect(engine::HapticPreset::LightImpact);
  InitNodes();
  SpawnCustomers();
  StartRoutine(CheckEmptySeatsForCustomersEnum());
  SetHearts();
  engine::clock().SetTimeScale(1.0f);
  Game::Play();
  board_hooks::FillCookBook(*this);
  // From the fourth level on the cookbook opens at start (and pauses until closed) for a dish the
  // player has not been shown yet.
  if (const int fresh = dish_news::NewDishOf(*this); game && game->LevelIndex() >= 3 && fresh >= 0) {
    board_hooks::OpenCookBook();
    dish_news::MarkShown(fresh);
  }
}

namespace {

// The node on a holder child, or null (reported: the board template is missing a part).
NodeController* NodeOf(engine::Transform& child) {
  NodeController* node = child.gameObject().GetComponent<NodeController>();
  if (!node) engine::log::Warning("level: holder child " + child.gameObject().name + " has no NodeController; skipped");
  return node;
}

void AppendTable(std::vector<engine::Ref<TableTower>>& tables, NodeController& node) {
  tables.push_back(engine::Ref<TableTower>(dynamic_cast<TableTower*>(node.tower.get())));
}

}  // namespace

void Level::InitNodes() {
  Elements* parts = elements.get();
  if (!parts) return;
  if (engine::GameObject* holder = parts->tablesHolder.get()) {
    // Copy the child list: a node's Init may create objects but never under the holder itself.
    std::vector<engine::Transform*> children = holder->transform().children();
    for (engine::Transform* child : children) {
      NodeController* node = NodeOf(*child);
      if (!node) continue;
      nodes.push_back(node);
      node->Init();
      AppendTable(tableTowers, *node);
    }
  }
  if (engine::GameObject* holder = parts->nodesHolder.get()) {
    std::vector<engine::Transform*> children = holder->transform().children();
    for (engine::Transform* child : children) {
      NodeController* node = NodeOf(*child);
      if (!node) continue;
      nodes.push_back(node);
      node->Init();
      switch (node->type) {
        case NodeType::Cook: workerNodes.push_back(node); break;
        case NodeType::Ingredient: indgredientNodes.push_back(node); break;
        case NodeType::Tool: toolNodes.push_back(node); break;
        case NodeType::Plate: foodNodes.push_back(node); break;
        case NodeType::Table: AppendTable(tableTowers, *node); break;
        default: break;
      }
    }
  }
}

void Level::PauseTime() {
  engine::clock().SetTimeScale(0.0f);
  Game::Pause();
}

void Level::PlayTime() {
  engine::clock().SetTimeScale(1.0f);
  Game::Play();
}

void Level::Update() {
  if (Game::state != GameState::play) return;
  // The moment to look starts once the lesson lets go of the board.
  if (Preparing() && !board_hooks::TutorialHoldsTheBoard(*this)) prepLeft = std::max(0.0f, prepLeft - engine::clock().deltaTime());
  const engine::Pointer* pointer = scene().GetService<engine::Pointer>();
  if (!pointer) return;
  // A press that began on the HUD belongs to the HUD for its whole length, and an overlay keeps
  // every press while it is shown.
  if (!press_owner::BoardOwnsPress(scene())) return;
  if (pointer->GetDown()) MouseButtonDown();
  if (pointer->GetHeld()) MouseButton();
  if (pointer->GetUp()) MouseButtonUp();
}

void Level::ReturnCooksToPool() {
  CookPool* pool = CookPool::Instance.get();
  if (!pool) return;  // the game is shutting down
  for (Cook* cook : gameObject().GetComponentsInChildren<Cook>(false)) pool->ReturnCook(*cook);
}

void Level::OnDestroy() {
  if (!CookPool::Instance) return;  // the game is shutting down
  ReturnCooksToPool();
  CollectAllCoins();
}

int Level::RandomIndex(int n) { return Game::random.Range(0, n); }

void Level::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, forcedOrderIndexes);
  BRIGADE_FIELD(v, possibleOrderIndexes);
  BRIGADE_FIELD(v, customerCount);
  BRIGADE_FIELD(v, tutorialNodes);
  BRIGADE_FIELD(v, unlockedFoodIndex);
  BRIGADE_FIELD(v, timeLimit);
  BRIGADE_FIELD(v, patienceScale);
  BRIGADE_FIELD(v, fixedOrders);
  BRIGADE_FIELD(v, prepTime);
  BRIGADE_FIELD(v, orderWaves);
  BRIGADE_FIELD(v, linePar);
  BRIGADE_FIELD(v, idea);
}
