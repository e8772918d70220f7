// The board fingerprint: every value is fed in a fixed order so equal states hash equal.
#include "game/record/state_hash.h"

#include <algorithm>
#include <array>
#include <vector>

#include <cmath>
#include <cstdio>

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/board/node_controller.h"
#include "game/flow/game.h"
#include "game/service/coin.h"
#include "game/service/customer.h"
#include "game/stations/cook_tower.h"
#include "game/stations/ingredient_tower.h"
#include "game/stations/plate_tower.h"
#include "game/stations/tool_tower.h"
#include "game/workers/cook.h"
#include "game/workers/cook_pool.h"

namespace {

// Reduces the running board to one 64-bit number, so that two runs can be compared. BoardStateHash
// feeds stations, lines, cooks, customers, counters and time through a single Hasher, and each
// value ends up in Int as eight bytes. The result depends on the order of the feeds as well as on
// the values, so adding, removing or moving one makes hashes stored earlier stop matching.
class Hasher {
 public:
  void Int(int64_t v) {
    for (int i = 0; i < 8; ++i) {
      h_ ^= static_cast<uint64_t>(v >> (8 * i)) & 0xffu;
      h_ *= 1099511628211ull;
    }
  }
  // 1.2341 and 1.2344 both become 1234, while 1.2346 becomes 1235: tiny differences vanish unless
  // they straddle a rounding border.
  void Float(double v) { Int(static_cast<int64_t>(std::llround(v * 1000.0))); }
  void Vec(const glm::vec3& p) {
    Float(p.x);
    Float(p.y);
    Float(p.z);
  }
  [[nodiscard]] uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 1469598103934665603ull;
};

// A tower's place in level.nodes stands in for its pointer, since addresses differ from run to
// run. A null tower, or one not on the board, gives -1.
int IndexOfTower(const Level& level, const Tower* tower) {
  for (size_t i = 0; i < level.nodes.size(); ++i) {
    const NodeController* n = level.nodes[i].get();
    if (n && tower && n->tower.get() == tower) return static_cast<int>(i);
  }
  return -1;
}

void HashStations(Hasher& h, const Level& level) {
  h.Int(static_cast<int64_t>(level.nodes.size()));
  for (const auto& ref : level.nodes) {
    const NodeController* node = ref.get();
    const Tower* tower = node ? node->tower.get() : nullptr;
    if (!tower) {
      // An empty slot still leaves a mark, so a station keeps its place in the sequence: empty
      // then tower differs from tower then empty.
      h.Int(-1);
      continue;
    }
    h.Int(static_cast<int64_t>(tower->nodeType));
    h.Int(tower->nodeIndex);
    h.Int(tower->active);
    h.Int(static_cast<int64_t>(tower->linesOut.size()));
    h.Int(static_cast<int64_t>(tower->linesIn.size()));
    if (auto* c = dynamic_cast<const CookTower*>(tower)) {
      h.Int(c->power);
      h.Int(c->stage());
    } else if (auto* i = dynamic_cast<const IngredientTower*>(tower)) {
      h.Int(i->power);
      h.Int(i->stage());
      h.Int(i->currentCapacity);
    } else if (auto* t = dynamic_cast<const ToolTower*>(tower)) {
      h.Int(t->currentProcess);
      h.Int(t->transformationIndex);
    } else if (auto* p = dynamic_cast<const PlateTower*>(tower)) {
      h.Int(static_cast<int64_t>(p->storedIngredients.size()));
      // Packs the pair into one number: ingredient 2 in form 3 gives 131. Pairs stay distinct
      // while the form is between 0 and 63. Entries go in as stored, so their order counts.
      for (const auto& e : p->storedIngredients) h.Int(e.ingredientIndex * 64 + e.formIndex);
    }
  }
}

void HashLines(Hasher& h, const Level& level) {
  for (const auto& ref : level.lines) {
    const Line* line = ref.get();
    // A line without a sender adds nothing, while one without a receiver is kept, with -1 as its
    // end.
    if (!line || !line->sendingTower.get()) continue;
    h.Int(IndexOfTower(level, line->sendingTower.get()));
    h.Int(IndexOfTower(level, line->receivingTower.get()));
  }
}

}  // namespace

uint64_t BoardStateHash(engine::Scene& scene, double clockBack) {
  Level* level = Level::current.get();
  if (!level) return 0;
  Hasher h;
  HashStations(h, *level);
  HashLines(h, *level);
  if (CookPool* pool = CookPool::Instance.get()) {
    // In order of place, not of the pool: a pool that served earlier boards hands its cooks out
    // in another order than a fresh one, and the board plays the same.
    std::vector<std::array<float, 3>> places;
    for (Cook* cook : pool->cooks()) {
      // Cooks resting in the pool are left out, so the pool's size does not affect the hash.
      if (!cook->gameObject().activeInHierarchy()) continue;
      const glm::vec3 p = cook->transform().position();
      places.push_back({p.x, p.y, p.z});
    }
    std::sort(places.begin(), places.end());
    for (const auto& p : places) h.Vec(glm::vec3(p[0], p[1], p[2]));
  }
  // Unlike the cooks, customers are fed in the order the scene returns them, so that order must
  // agree between runs.
  for (Customer* c : scene.FindObjectsOfType<Customer>()) {
    h.Int(static_cast<int64_t>(c->stage));
    h.Int(c->foodIndex);
    h.Float(c->remainingTime);
    h.Vec(c->transform().position());
  }
  h.Int(static_cast<int64_t>(level->coins.size()));
  if (Game* game = Game::Instance.get()) h.Int(game->Coins());
  h.Int(level->currentHeartsCount);
  h.Int(level->completedCustomersCount);
  // Time since the board was created, so that a board plays to the same hash wherever in a
  // session it was opened.
  const Game* game = Game::Instance.get();
  // With the clock at 130.5, clockBack 0.5 and a start at 100, this feeds 30 seconds, as 30000.
  // The subtraction is done in double before narrowing, so a long session does not cost precision.
  h.Float(static_cast<float>(engine::clock().timePrecise() - clockBack - (game ? game->boardStartTime : 0.0)));
  return h.value();
}

std::string HashText(uint64_t hash) {
  // Sixteen digits and the closing null; short values are padded, so 255 reads 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}
