// The next move on a live board: the tutorial's pair, then cuts of lines the plan no longer
// wants (they hold line slots, tools and plates), then the plan's missing lines in its order.
#include "game/planner/board_planner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/scene/scene.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_input.h"
#include "engine/world/physics_scene.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/board/line_path.h"
#include "game/board/node_controller.h"
#include "game/planner/screen_targets.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/service/customer.h"
#include "game/stations/cook_tower.h"
#include "game/stations/ingredient_tower.h"

namespace {

constexpr float kSwipeScreenShare = 0.09f;    // swipe length, of the screen height

int NodeIndexOfTower(const Level& level, const Tower* tower) {
  for (size_t i = 0; i < level.nodes.size(); ++i) {
    if (tower && level.nodes[i].get() && level.nodes[i]->tower.get() == tower) return static_cast<int>(i);
  }
  return -1;
}

int NodeIndex(const Level& level, const NodeController* node) {
  for (size_t i = 0; i < level.nodes.size(); ++i) {
    if (node && level.nodes[i].get() == node) return static_cast<int>(i);
  }
  return -1;
}

// The line a cut query met, or null (another object of the cut layer, or nothing).
const Line* LineOf(engine::GameObject* hit) {
  for (engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    if (const Line* line = t->gameObject().GetComponent<Line>()) return line;
  }
  return nullptr;
}

// The dishes wanted, most urgent first: seated customers by patience left, the queue, the
// dishes still forced, then those that may be drawn.
std::vector<int> DishesWanted(const Level& level) {
  // A customer still walking to the seat has no patience running yet (its remainingTime is set
  // when it sits), so it comes after the seated ones: else a walker would look the most urgent
  // for a moment and the plan would flip between two dishes that share a tool.
  std::vector<const Customer*> seated, walking;
  for (const auto& ref : level.customersAtTable) {
    const Customer* c = ref.get();
    if (!c || c->isLeaving) continue;
    (c->stage == CustomerStages::goingToTable ? walking : seated).push_back(c);
  }
  std::stable_sort(seated.begin(), seated.end(),
                   [](const Customer* a, const Customer* b) { return a->remainingTime < b->remainingTime; });
  std::vector<int> dishes;
  for (const Customer* c : seated) dishes.push_back(c->foodIndex);
  for (const Customer* c : walking) dishes.push_back(c->foodIndex);
  for (const auto& ref : level.customersInLine) {
    if (const Customer* c = ref.get()) dishes.push_back(c->foodIndex);
  }
  for (size_t i = static_cast<size_t>(std::max(0, level.currentForcedIndex)); i < level.forcedOrderIndexes.size(); ++i)
    dishes.push_back(level.forcedOrderIndexes[i]);
  // A fixed list names every dish; else later draws come from the list in force now.
  if (level.fixedOrders.empty())
    for (int f : level.DrawListAt(level.currentForcedIndex)) dishes.push_back(f);
  return dishes;
}

// Whether a press at this pixel would reach the board (not the HUD, a station or a coin).
bool FreeFloor(engine::Scene& scene, glm::vec2 p) {
  if (NodeUnder(scene, p) || CoinUnder(scene, p)) return false;
  engine::UiInput* ui = scene.GetService<engine::UiInput>();
  return !ui || !ui->Raycast(p);
}

// A swipe across line along the unit normal n (n.y >= 0: upwards) for the finger at `finger`,
// whose press alone cuts the line at `onLine`. The board cuts a little above the finger
// (kLiftPixels), so the swipe starts below `finger` and ends past the line itself: the hand is
// seen to cross the line and the cut point crosses it too. Good when its start reaches the
// floor, one of its points cuts the line and none meets another line.
bool CleanSwipe(engine::Scene& scene, const Line& line, glm::vec2 finger, glm::vec2 onLine, glm::vec2 n, float margin,
                glm::vec2& start, glm::vec2& end) {
  const float across = glm::dot(onLine - finger, n);  // where the finger itself meets the line
  start = finger + n * (std::min(0.0f, across) - margin);
  end = finger + n * (std::max(0.0f, across) + margin);
  if (!FreeFloor(scene, start)) return false;
  bool cuts = false;
  for (int i = 0; i <= kCutSwipeSteps; ++i) {
    const glm::vec2 p = start + (end - start) * (static_cast<float>(i) / kCutSwipeSteps);
    const Line* met = LineOf(CutTargetUnder(scene, p));
    if (met && met != &line) return false;
    cuts = cuts || met == &line;
  }
  return cuts;
}

}  // namespace

float CutSwipeLength(float screenHeight) { return kSwipeScreenShare * screenHeight; }

void BoardPlanner::Forget() {
  plan_ = {};
  planned_ = false;
  unreachable_.clear();
  fixedList_.clear();
  fixedListBuilt_ = false;
  fixedNext_ = 0;
  scriptProblems_.clear();
}

void BoardPlanner::PlayAs(SimplePlayer player) {
  simple_ = player;
  Forget();
}

void BoardPlanner::PlayScript(std::vector<NamedMove> moves) {
  script_ = std::move(moves);
  Forget();
}

void BoardPlanner::GiveUp(int from, int to) {
  if (unreachable_.insert({from, to}).second) planned_ = false;
}

namespace {

std::vector<PlanStation> LiveStations(const Level& level) {
  std::vector<PlanStation> stations;
  for (const auto& ref : level.nodes) {
    PlanStation s;
    const NodeController* node = ref.get();
    if (node) {
      s.type = node->type;
      s.productIndex = node->productIndex;
      s.position = node->transform().position();
      s.name = node->gameObject().name;
      const Tower* tower = node->tower.get();
      if (auto* c = dynamic_cast<const CookTower*>(tower)) {
        // A cook without power sends nobody until another cook's line brings it some; cooks sent
        // into it raise its power until the last stage.
        const int lines = c->stage() + 1;
        s.outLimit = c->power > 0 ? lines : 0;
        if (c->power < c->maxPower) s.outLimitGrown = std::max(lines, static_cast<int>(c->stages.size()));
      } else if (auto* i = dynamic_cast<const IngredientTower*>(tower)) s.outLimit = i->stage() + 1;
      else if (node->type == NodeType::Tool) s.outLimit = 1;
      else s.outLimit = 0;
      if (!tower) s.outLimit = 0;
    } else {
      s.type = NodeType::Table;
      s.outLimit = 0;
    }
    stations.push_back(s);
  }
  return stations;
}

std::vector<int> BoardDishes(const Level& level) {
  std::vector<int> dishes = level.fixedOrders;
  dishes.insert(dishes.end(), level.forcedOrderIndexes.begin(), level.forcedOrderIndexes.end());
  if (level.fixedOrders.empty()) {
    dishes.insert(dishes.end(), level.possibleOrderIndexes.begin(), level.possibleOrderIndexes.end());
    for (const OrderWave& wave : level.orderWaves)
      dishes.insert(dishes.end(), wave.possibleOrderIndexes.begin(), wave.possibleOrderIndexes.end());
  }
  return dishes;
}

}  // namespace

void BoardPlanner::Replan(engine::Scene& scene, Level& level) {
  if (!Game::properties) return;
  planned_ = true;
  std::vector<PlanStation> stations = LiveStations(level);
  if (simple_ == SimplePlayer::OneCook) {
    // Only the board's first cook sends lines.
    bool first = true;
    for (PlanStation& s : stations) {
      if (s.type != NodeType::Cook) continue;
      if (!first) s.outLimit = 0;
      first = false;
    }
  }
  const uint32_t obstacles = Game::properties->obstacleLayerMask;
  auto clear = [&](int a, int b) {
    if (unreachable_.count({a, b})) return false;
    return LinePathClear(scene, stations[static_cast<size_t>(a)].position, stations[static_cast<size_t>(b)].position,
                         obstacles, &level.nodes[static_cast<size_t>(a)]->gameObject(),
                         &level.nodes[static_cast<size_t>(b)]->gameObject());
  };
  plan_ = PlanBoard(Game::properties->nodes, stations, DishesWanted(level), clear, plan_.plateFood);
}

namespace {

// What is connected now: each line with its (from, to) station indexes.
std::vector<std::pair<Line*, std::pair<int, int>>> ConnectedLinks(const Level& level) {
  std::vector<std::pair<Line*, std::pair<int, int>>> actual;
  for (size_t i = 0; i < level.nodes.size(); ++i) {
    const NodeController* node = level.nodes[i].get();
    if (!node || !node->tower.get()) continue;
    for (const auto& ref : node->tower->linesOut) {
      Line* line = ref.get();
      if (!line) continue;
      actual.push_back({line, {static_cast<int>(i), NodeIndexOfTower(level, line->receivingTower.get())}});
    }
  }
  return actual;
}

}  // namespace

void BoardPlanner::BuildFixedList(Level& level) {
  fixedListBuilt_ = true;
  fixedList_.clear();
  if (script_) {
    auto indexOf = [&](const std::string& name) {
      for (size_t i = 0; i < level.nodes.size(); ++i)
        if (level.nodes[i] && level.nodes[i]->gameObject().name == name) return static_cast<int>(i);
      scriptProblems_.push_back(level.gameObject().name + ": no station named \"" + name + "\"");
      return -1;
    };
    for (const NamedMove& m : *script_) {
      const int from = indexOf(m.from), to = indexOf(m.to);
      if (from >= 0 && to >= 0) fixedList_.push_back({m.cut, from, to, m.afterServed});
    }
    return;
  }
  if (!simple_ || !Game::properties) return;
  if (*simple_ == SimplePlayer::ChainOnce)
    fixedList_ = ChainOnceMoves(Game::properties->nodes, LiveStations(level), BoardDishes(level));
  else if (*simple_ == SimplePlayer::Nearest)
    fixedList_ = NearestMoves(Game::properties->nodes, LiveStations(level));
}

BoardMove BoardPlanner::FixedListMove(engine::Scene& scene, Level& level) {
  if (!level.ready) return {};  // the stations are set up with the board's first frame
  if (!fixedListBuilt_) BuildFixedList(level);
  const auto actual = ConnectedLinks(level);
  while (fixedNext_ < fixedList_.size()) {
    const ScriptedMove& m = fixedList_[fixedNext_];
    if (level.completedCustomersCount < m.afterServed) return {};
    const auto link = std::make_pair(m.from, m.to);
    const auto line = std::find_if(actual.begin(), actual.end(), [&](const auto& a) { return a.second == link; });
    BoardMove move;
    if (m.cut) {
      // Done once the line is gone (or was never there).
      if (line != actual.end() && CutMove(scene, level, *line->first, move)) return move;
    } else if (line == actual.end() && !unreachable_.count(link) && DrawMove(scene, level, m.from, m.to, move)) {
      // Done once it connected, or given up on.
      return move;
    } else if (script_ && line == actual.end()) {
      // Given up on: the game refused the line the script names (a lesson telling what cannot be done).
      scriptProblems_.push_back(level.gameObject().name + ": \"" + level.nodes[static_cast<size_t>(m.from)]->gameObject().name +
                                " -> " + level.nodes[static_cast<size_t>(m.to)]->gameObject().name + "\" never connected");
    }
    ++fixedNext_;
  }
  return {};
}

BoardMove BoardPlanner::Next(engine::Scene& scene, Level& level, bool replan) {
  BoardMove move;
  if (TutorialMove(scene, level, move)) return move;
  if (script_ || (simple_ && *simple_ != SimplePlayer::OneCook)) return FixedListMove(scene, level);
  if (replan || !planned_) Replan(scene, level);
  const auto actual = ConnectedLinks(level);
  auto wanted = [&](std::pair<int, int> link) {
    return std::find(plan_.links.begin(), plan_.links.end(), PlanLink{link.first, link.second, -1}) != plan_.links.end();
  };
  for (auto& [line, link] : actual) {
    if (!wanted(link) && CutMove(scene, level, *line, move)) return move;
  }
  for (const PlanLink& link : plan_.links) {
    const bool present = std::any_of(actual.begin(), actual.end(), [&](const auto& a) {
      return a.second == std::make_pair(link.from, link.to);
    });
    if (present || unreachable_.count({link.from, link.to})) continue;
    const FoodData* food = Game::properties ? Game::properties->nodes.Food(link.food) : nullptr;
    if (DrawMove(scene, level, link.from, link.to, move)) {
      move.why = food ? "for " + food->name : "";
      return move;
    }
  }
  return {};
}

bool BoardPlanner::TutorialMove(engine::Scene& scene, Level& level, BoardMove& out) {
  const int index = level.currentTutorialNodeIndex;
  if (index < 0 || index >= static_cast<int>(level.tutorialNodes.size())) return false;
  const TutorialNodePair& pair = level.tutorialNodes[static_cast<size_t>(index)];
  if (pair.deleteLineIndex >= 0) {
    Line* line = pair.deleteLineIndex < static_cast<int>(level.connectedLines.size())
                     ? level.connectedLines[static_cast<size_t>(pair.deleteLineIndex)].get()
                     : nullptr;
    return line && CutMove(scene, level, *line, out);
  }
  const int from = NodeIndex(level, pair.startNode.get());
  const int to = NodeIndex(level, pair.endNode.get());
  if (from < 0 || to < 0 || unreachable_.count({from, to})) return false;
  if (!DrawMove(scene, level, from, to, out)) return false;
  out.why = "tutorial step " + std::to_string(index + 1);
  return true;
}

bool BoardPlanner::DrawMove(engine::Scene& scene, Level& level, int from, int to, BoardMove& out) {
  NodeController* a = level.nodes[static_cast<size_t>(from)].get();
  NodeController* b = level.nodes[static_cast<size_t>(to)].get();
  if (!a || !b) return false;
  auto p = StationScreenPoint(scene, *a);
  auto q = StationScreenPoint(scene, *b);
  if (!p || !q) {
    // A station that no press can pick (off screen, hidden): the plan must do without the link.
    GiveUp(from, to);
    return false;
  }
  out = {};
  out.kind = BoardMove::Kind::Draw;
  out.from = from;
  out.to = to;
  out.start = *p;
  out.end = *q;
  return true;
}

bool BoardPlanner::CutMove(engine::Scene& scene, Level& level, Line& line, BoardMove& out) {
  const int from = NodeIndexOfTower(level, line.sendingTower.get());
  const int to = NodeIndexOfTower(level, line.receivingTower.get());
  if (from < 0 || to < 0) return false;
  const glm::vec3 a = level.nodes[static_cast<size_t>(from)]->transform().position();
  const glm::vec3 b = level.nodes[static_cast<size_t>(to)]->transform().position();
  auto sa = WorldToScreen(scene, a), sb = WorldToScreen(scene, b);
  const glm::vec2 along = sa && sb && glm::distance(*sa, *sb) > 1.0f ? glm::normalize(*sb - *sa) : glm::vec2(1.0f, 0.0f);
  glm::vec2 normal(-along.y, along.x);
  if (normal.y < 0.0f) normal = -normal;
  const glm::vec2 tilted[] = {glm::normalize(normal + along * 0.5f), glm::normalize(normal - along * 0.5f)};
  const glm::vec2 directions[] = {normal, tilted[0].y >= 0 ? tilted[0] : -tilted[0], tilted[1].y >= 0 ? tilted[1] : -tilted[1]};
  const float margin = 0.5f * CutSwipeLength(engine::screen().size().y);
  bool found = false, swiped = false;
  for (float t : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f}) {
    auto screen = WorldToScreen(scene, a + (b - a) * t);
    if (!screen) continue;
    const glm::vec2 finger = *screen - glm::vec2(0, kLiftPixels);
    if (NodeUnder(scene, finger) || CoinUnder(scene, finger)) continue;
    if (LineOf(CutTargetUnder(scene, finger)) != &line) continue;
    if (!found) {
      found = true;
      out = {};
      out.kind = BoardMove::Kind::Cut;
      out.from = from;
      out.to = to;
      out.line = &line;
      out.point = finger;
      out.start = out.end = finger;  // a press and hold on the line, until a clean swipe is found
    }
    for (glm::vec2 dir : directions) {
      if (CleanSwipe(scene, line, finger, *screen, dir, margin, out.start, out.end)) {
        swiped = true;
        break;
      }
    }
    if (swiped) break;
    out.start = out.end = out.point;
  }
  return found;
}
