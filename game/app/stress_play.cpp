// Laying the stress lines, holding the loss off and topping the coins up.
#include "game/app/stress_play.h"

#include <vector>

#include "engine/templates/template_library.h"
#include "game/app/game_session.h"
#include "game/board/elements.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/board/node_controller.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/service/coin.h"
#include "game/service/customer.h"
#include "game/service/game_timer.h"
#include "game/stations/tower.h"
#include "game/workers/cook.h"
#include "game/workers/cook_pool.h"

namespace {

// Keeps a board under steady load for measurement. Begin starts the board, steps the session until
// a level is current, then lays lines with Connect and applies the stress state; Maintain renews
// hearts, clock and coins between frames, and Load counts what is there. All of them work on the
// level remembered by Begin, so Begin comes first.
void Connect(engine::Scene& scene, Level& level, NodeController* from, NodeController* to) {
  const std::string& prefab = Game::properties->splinePrefab.name;
  engine::GameObject* holder = level.elements && level.elements->linesHolder ? level.elements->linesHolder.get()
                                                                             : &level.gameObject();
  engine::GameObject* object = engine::TemplateLibrary::Get().Instantiate(scene, prefab, holder);
  Line* line = object ? object->GetComponent<Line>() : nullptr;
  if (!line) return;
  const glm::vec3 a = from->transform().position(), b = to->transform().position();
  object->transform().SetPosition(a);
  line->SetPoints({a, b});
  line->Connect(from->tower.get(), to->tower.get());
  level.lines.push_back(line);
}

}  // namespace

bool StressPlay::Begin(const std::string& board, bool stress) {
  stress_ = stress;
  if (Game* game = session_.game()) game->PlayBoard(board);
  // The level is read from Level::current only after these two frames, which give the requested
  // board time to come up.
  session_.Step(2);
  level_ = Level::current;
  if (!level_) return false;
  if (stress_) {
    LayStressLines();
    KeepPlaying();
    TopUpCoins();
  }
  return true;
}

Level* StressPlay::level() const { return level_.get(); }

void StressPlay::Maintain() {
  if (!stress_) return;
  KeepPlaying();
  TopUpCoins();
}

BoardLoad StressPlay::Load() const {
  BoardLoad load;
  load.objects = session_.scene().objectCount();
  Level* level = level_.get();
  if (!level) return load;
  load.stations = static_cast<int>(level->nodes.size());
  // A line counts once it has a sending tower, and a cook below only while active and attached to
  // a line, so idle pooled cooks are left out.
  for (const auto& line : level->lines)
    if (line && line->sendingTower) ++load.lines;
  if (CookPool* pool = CookPool::Instance.get())
    for (Cook* cook : pool->cooks())
      if (cook->gameObject().activeInHierarchy() && cook->connectedLine) ++load.cooksInFlight;
  load.customers = static_cast<int>(level->customersInLine.size() + level->customersAtTable.size());
  load.coins = static_cast<int>(level->coins.size());
  return load;
}

// Lines as a player would lay them: every cook station to two ingredient stations, every
// ingredient station to a tool and a plate, every tool to a plate.
void StressPlay::LayStressLines() {
  Level& level = *level_.get();
  std::vector<NodeController*> cooks, ingredients, tools, plates;
  for (const auto& ref : level.nodes) {
    NodeController* node = ref.get();
    // Nodes without a tower are skipped because Connect hands both ends' towers to the line.
    if (!node || !node->tower) continue;
    switch (node->type) {
      case NodeType::Cook: cooks.push_back(node); break;
      case NodeType::Ingredient: ingredients.push_back(node); break;
      case NodeType::Tool: tools.push_back(node); break;
      case NodeType::Plate: plates.push_back(node); break;
      default: break;
    }
  }
  // Returning here also protects the modulo below from a zero divisor; tools and plates have their
  // own empty tests for the same reason.
  if (ingredients.empty()) return;
  engine::Scene& scene = session_.scene();
  for (size_t i = 0; i < cooks.size(); ++i)
    for (size_t k = 0; k < 2; ++k) Connect(scene, level, cooks[i], ingredients[(i + k * 5) % ingredients.size()]);
  for (size_t i = 0; i < ingredients.size(); ++i) {
    if (!tools.empty()) Connect(scene, level, ingredients[i], tools[i % tools.size()]);
    if (!plates.empty()) Connect(scene, level, ingredients[i], plates[i % plates.size()]);
  }
  for (size_t i = 0; i < tools.size() && !plates.empty(); ++i) Connect(scene, level, tools[i], plates[i % plates.size()]);
  session_.Step(1);
}

// No heart is lost for good and the sub-level's clock never runs out.
void StressPlay::KeepPlaying() {
  // 1 << 20 is 1,048,576 hearts. The count is set anew at each call, so losses between calls do
  // not add up.
  if (Level* level = level_.get()) level->currentHeartsCount = 1 << 20;
  if (auto* timer = session_.scene().FindObjectOfType<GameTimer>()) timer->timer = 1e6f;
}

void StressPlay::TopUpCoins() {
  Level* level = level_.get();
  if (!level || !Game::properties) return;
  const std::string coinPrefab = "Objects/Coin";
  // Adds just the shortfall: with 17 coins lying on the board and kCoins at 20, three are made.
  while (static_cast<int>(level->coins.size()) < kCoins) {
    engine::GameObject* object = engine::TemplateLibrary::Get().Instantiate(session_.scene(), coinPrefab, nullptr);
    Coin* coin = object ? object->GetComponent<Coin>() : nullptr;
    if (!coin) return;
    const size_t before = level->coins.size();
    coin->Set(1);
    // Set is expected to enter the coin in level->coins. Without this exit a full floor would keep
    // the loop running for ever.
    if (level->coins.size() == before) return;  // no free spot: the coin collected itself
  }
}
