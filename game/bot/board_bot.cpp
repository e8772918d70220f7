// The bot's decisions, one gesture at a time, in order of what a player deals with first:
// result panels and pop-ups, the tutorial, coins, then the production plan.
#include "game/bot/board_bot.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/screen.h"
#include "engine/world/physics_scene.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/board/node_controller.h"
#include "game/bot/screen_targets.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/service/coin.h"
#include "game/service/customer.h"
#include "game/stations/cook_tower.h"
#include "game/stations/ingredient_tower.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_failed.h"

namespace {

// All these counts are calls of Tick, the frames spent on a gesture or on settling included. A
// button tap decided on frame 100 presses on 101 and releases on 102, the board settles on 103 to
// 105, and the bot looks again on 106.
constexpr int kDragMoveFrames = 8;      // frames the finger glides between two stations
constexpr int kSettleFrames = 3;        // frames to let the board react before looking again
constexpr int kMaxAttempts = 3;         // drags per link before it counts as unreachable
constexpr int kReplanFrames = 15;       // frames between two plans when nothing else happens
constexpr int64_t kCoinLandFrames = 50; // a coin is tapped once it has had time to land

// Generation goes in the high half and index in the low half, so ids that share an index but
// differ in generation keep separate entries: generation 2, index 5 gives 0x200000005.
uint64_t Key(engine::ObjectId id) { return (static_cast<uint64_t>(id.generation) << 32) | id.index; }

// Gives -1 for a null tower or one that no node holds. The null test matters because a node
// without a tower would otherwise match a null argument.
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

// Takes any index, -1 included, so a link whose far end is not among the nodes can still be
// logged, as "?".
std::string NodeName(const Level& level, int i) {
  const NodeController* n = i >= 0 && i < static_cast<int>(level.nodes.size()) ? level.nodes[static_cast<size_t>(i)].get() : nullptr;
  return n ? n->gameObject().name : "?";
}

// Climbs from the hit object through its parents, since the Line component may sit above the
// object that was hit. Comparing addresses rejects another line that crosses at the same point.
bool IsLineOf(engine::GameObject* hit, const Line& line) {
  for (engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    if (t->gameObject().GetComponent<Line>() == &line) return true;
  }
  return false;
}

// The dishes wanted, most urgent first: seated customers by patience left, the queue, the
// dishes still forced, then those drawn at random.
std::vector<int> DishesWanted(const Level& level) {
  std::vector<const Customer*> seated;
  for (const auto& ref : level.customersAtTable) {
    if (const Customer* c = ref.get(); c && !c->isLeaving) seated.push_back(c);
  }
  // The sort is stable, so customers with equal patience keep their order in customersAtTable:
  // times 12, 5, 12 become 5, first 12, second 12. Repeated dishes stay in the list, one entry per
  // customer.
  std::stable_sort(seated.begin(), seated.end(),
                   [](const Customer* a, const Customer* b) { return a->remainingTime < b->remainingTime; });
  std::vector<int> dishes;
  for (const Customer* c : seated) dishes.push_back(c->foodIndex);
  for (const auto& ref : level.customersInLine) {
    if (const Customer* c = ref.get()) dishes.push_back(c->foodIndex);
  }
  // The index is clamped before the cast: -1 as size_t would be a huge number, and the loop would
  // skip the forced dishes altogether.
  for (size_t i = static_cast<size_t>(std::max(0, level.currentForcedIndex)); i < level.forcedOrderIndexes.size(); ++i)
    dishes.push_back(level.forcedOrderIndexes[i]);
  for (int f : level.possibleOrderIndexes) dishes.push_back(f);
  return dishes;
}

}  // namespace

// Only stores the gesture; Tick sends its first events on the next call. Steps must be in
// ascending frame order, because Tick looks at the front one alone. The settle count starts
// running down once the last step has been queued.
void BoardBot::Start(std::vector<Step> steps, int settleFrames) {
  gesture_ = std::move(steps);
  gestureFrame_ = 0;
  settle_ = settleFrames;
}

void BoardBot::Tap(glm::vec2 p, bool sameFrame) {
  using K = engine::Pointer::EventKind;
  Start({{0, K::Press, p}, {sameFrame ? 0 : 1, K::Release, p}}, kSettleFrames);
}

// Frames 1 to 8 move by equal parts: from x 100 to x 180 the finger is at 110 on frame 1 and at
// 180 on frame 8. Frame 9 repeats the end position, and the release comes on frame 10.
void BoardBot::Drag(glm::vec2 from, glm::vec2 to) {
  using K = engine::Pointer::EventKind;
  std::vector<Step> steps{{0, K::Press, from}};
  for (int i = 1; i <= kDragMoveFrames; ++i) {
    steps.push_back({i, K::Move, from + (to - from) * (static_cast<float>(i) / kDragMoveFrames)});
  }
  steps.push_back({kDragMoveFrames + 1, K::Move, to});
  steps.push_back({kDragMoveFrames + 2, K::Release, to});
  Start(std::move(steps), kSettleFrames);
}

void BoardBot::Tick(engine::Scene& scene, engine::Pointer& pointer) {
  ++frame_;
  if (!gesture_.empty()) {
    // A loop, not a single step, because several steps may share a frame, as the press and release
    // of a sameFrame tap do.
    while (!gesture_.empty() && gesture_.front().frame <= gestureFrame_) {
      pointer.Queue({gesture_.front().kind, gesture_.front().position});
      gesture_.erase(gesture_.begin());
    }
    ++gestureFrame_;
    return;
  }
  if (settle_ > 0) {
    --settle_;
    return;
  }
  // Buttons come before the checks on the level and the game state, so a panel is answered even
  // when no level is current or play has stopped.
  if (TapButtons(scene)) return;
  Level* level = Level::current.get();
  if (!level) return;
  // Must run before anything below uses the plan or the link records, since their station indexes
  // mean something only for the level they were made on.
  if (board_.get() != level) NewBoard(*level);
  if (Game::state != GameState::play) {
    // A tutorial step that waits for a tap anywhere holds the game.
    if (frame_ - lastNeutralTap_ > 20 && TutorialHandler::current.get() &&
        TutorialHandler::current->activeStep.get()) {
      // Noted before the search for a free spot, so a failed search also waits more than 20 frames
      // before it is repeated.
      lastNeutralTap_ = frame_;
      NeutralTap(scene);
    }
    return;
  }
  if (TapCoins(scene, *level)) return;
  // A shown step that any tap performs (the board's clock waits for it): tap before drawing.
  if (const TutorialHandler* tutorial = TutorialHandler::current.get()) {
    const TutorialStep* step = tutorial->activeStep.get();
    if (step && step->dontForce && step->gameObject().activeInHierarchy() && frame_ - lastNeutralTap_ > 20) {
      lastNeutralTap_ = frame_;
      if (NeutralTap(scene)) return;
    }
  }
  if (FollowTutorial(scene, *level)) return;
  FollowPlan(scene, *level);
}

// Clears what is tied to one level; frame_ runs on. Setting lastPlanFrame_ to -1000 makes the
// first FollowPlan on the new board plan at once, and emptying plan_ also drops the plateFood that
// Replan would hand on.
void BoardBot::NewBoard(Level& level) {
  board_ = &level;
  plan_ = {};
  problemsLogged_.clear();
  attempts_.clear();
  unreachable_.clear();
  coinSeen_.clear();
  coinsTapped_.clear();
  lastPlanFrame_ = -1000;
  linesDrawn_ = 0;
}

bool BoardBot::TapButtons(engine::Scene& scene) {
  // The order is the priority: the first candidate for which ButtonCenter gives a point is tapped.
  // Entries may be null, and whether a button can be pressed now is left to ButtonCenter.
  const engine::Button* candidates[] = {
      [&]() -> engine::Button* {
        auto* p = scene.FindObjectOfType<PanelCompleted>();
        return p ? p->btnNextLevel.get() : nullptr;
      }(),
      [&]() -> engine::Button* {
        auto* p = scene.FindObjectOfType<PanelFailed>();
        return p ? p->btnRetry.get() : nullptr;
      }(),
      FindActionButton(scene, "PanelTimesUp.OnExit"),
      FindActionButton(scene, "UI_CookBook.CloseCookBook"),
      TutorialHandler::current.get() ? TutorialHandler::current->forcedButton.get() : nullptr,
  };
  for (const engine::Button* b : candidates) {
    if (auto p = ButtonCenter(b)) {
      Tap(*p, false);
      return true;
    }
  }
  return false;
}

// Looks for a point where a tap touches no station, line or coin. It tries 15 points, left edge,
// right edge, then middle at each height: on a 1000 by 800 screen (80, 400), (920, 400), (500,
// 400), then the same three at height 320. False means that none was free.
bool BoardBot::NeutralTap(engine::Scene& scene) {
  const glm::vec2 size = engine::screen().size();
  for (float fy : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f}) {
    for (float fx : {0.08f, 0.92f, 0.5f}) {
      const glm::vec2 p(size.x * fx, size.y * fy);
      // The floor answers the cut query too; only a line there would be cut.
      const engine::GameObject* cut = CutTargetUnder(scene, p);
      if (!NodeUnder(scene, p) && !(cut && cut->CompareTag(Level::kLineTag)) && !CoinUnder(scene, p)) {
        Tap(p, true);
        return true;
      }
    }
  }
  return false;
}

bool BoardBot::TapCoins(engine::Scene& scene, Level& level) {
  for (const auto& ref : level.coins) {
    Coin* coin = ref.get();
    if (!coin) continue;
    const uint64_t key = Key(coin->id());
    // emplace leaves an existing entry alone, so the value stays the frame of first sight. A coin
    // first seen on frame 200 can be tapped from frame 250 on.
    auto [it, fresh] = coinSeen_.emplace(key, frame_);
    if (fresh || frame_ - it->second < kCoinLandFrames || coinsTapped_.count(key)) continue;
    auto screen = WorldToScreen(scene, coin->transform().position());
    if (!screen) continue;
    const glm::vec2 finger = *screen - glm::vec2(0, kLiftPixels);
    // A press that picks a station would not reach the coin; it collects itself in time.
    if (NodeUnder(scene, finger) || CoinUnder(scene, finger) != &coin->gameObject()) continue;
    // Marked only when the tap is really made: a coin passed over above is tried again on later
    // looks, while a tapped one is not tapped a second time.
    coinsTapped_.insert(key);
    Tap(finger, true);
    return true;
  }
  return false;
}

// Returns true only when a gesture was started; on false Tick goes on to the production plan. That
// happens past the last pair, when the line to cut is absent or cannot be reached, or when the
// pair leaves a node empty.
bool BoardBot::FollowTutorial(engine::Scene& scene, Level& level) {
  const int index = level.currentTutorialNodeIndex;
  if (index < 0 || index >= static_cast<int>(level.tutorialNodes.size())) return false;
  const TutorialNodePair& pair = level.tutorialNodes[static_cast<size_t>(index)];
  if (pair.deleteLineIndex >= 0) {
    // The index counts within connectedLines, which may be shorter than the index or hold an empty
    // entry; both give no line.
    Line* line = pair.deleteLineIndex < static_cast<int>(level.connectedLines.size())
                     ? level.connectedLines[static_cast<size_t>(pair.deleteLineIndex)].get()
                     : nullptr;
    return line && CutLine(scene, level, *line);
  }
  const int from = NodeIndex(level, pair.startNode.get());
  const int to = NodeIndex(level, pair.endNode.get());
  if (from < 0 || to < 0) return false;
  return DrawLink(scene, level, from, to, "tutorial step " + std::to_string(index + 1));
}

// Turns the level into the planner's input. The station list must stay parallel to level.nodes,
// because the links that come back are used as indexes into it; an empty slot therefore still gets
// an entry, a table with no outgoing lines.
void BoardBot::Replan(engine::Scene& scene, Level& level) {
  if (!Game::properties) return;
  lastPlanFrame_ = frame_;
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
      // A tower's stage counts from the limit of one line: stage 0 allows 1 outgoing line, stage 2
      // allows 3.
      if (auto* c = dynamic_cast<const CookTower*>(tower)) s.outLimit = c->stage() + 1;
      else if (auto* i = dynamic_cast<const IngredientTower*>(tower)) s.outLimit = i->stage() + 1;
      else if (node->type == NodeType::Tool) s.outLimit = 1;
      else s.outLimit = 0;
      // Needed for a tool without a tower, which the chain above has just given a limit of 1.
      if (!tower) s.outLimit = 0;
    } else {
      s.type = NodeType::Table;
      s.outLimit = 0;
    }
    stations.push_back(s);
  }
  const uint32_t obstacles = Game::properties->obstacleLayerMask;
  // Tells the planner whether a link can be drawn: not one already given up, and with a straight
  // ray between the stations that meets no obstacle. A hit on either end station does not count as
  // blocked.
  auto clear = [&](int a, int b) {
    if (unreachable_.count({a, b})) return false;
    const glm::vec3 from = stations[static_cast<size_t>(a)].position;
    const glm::vec3 to = stations[static_cast<size_t>(b)].position;
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    // Stations at practically the same spot have no direction, and dividing by that length would
    // spoil the ray.
    if (length <= Level::kZeroDirection) return true;
    auto hit = engine::PhysicsScene::Of(scene).Raycast(from, d / length, length, obstacles);
    if (!hit) return true;
    const engine::GameObject* o = &hit->gameObject();
    return o == &level.nodes[static_cast<size_t>(a)]->gameObject() || o == &level.nodes[static_cast<size_t>(b)]->gameObject();
  };
  plan_ = PlanBoard(Game::properties->nodes, stations, DishesWanted(level), clear, plan_.plateFood);
  std::string problems;
  for (const std::string& p : plan_.problems) problems += p + "; ";
  // Plans are remade every 15 frames or so; comparing the joined text logs the problems only when
  // they change.
  if (problems != problemsLogged_) {
    problemsLogged_ = problems;
    for (const std::string& p : plan_.problems) engine::log::Info("bot: cannot plan " + p);
  }
}

// Makes one change per call, comparing the lines on the board with the plan afresh each time. A
// drag that failed to connect thus shows up as a missing link on a later look and is drawn again,
// until DrawLink gives up.
bool BoardBot::FollowPlan(engine::Scene& scene, Level& level) {
  if (frame_ - lastPlanFrame_ >= kReplanFrames) Replan(scene, level);
  // What is connected now.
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
  auto wanted = [&](std::pair<int, int> link) {
    return std::find(plan_.links.begin(), plan_.links.end(), PlanLink{link.first, link.second, -1}) != plan_.links.end();
  };
  // Lines the plan no longer wants go first: they hold line slots, tools and plates.
  for (auto& [line, link] : actual) {
    // A line that cannot be cut now, for example one whose receiving tower is on no node, is
    // passed over and does not hold up the others or the drawing below.
    if (!wanted(link) && CutLine(scene, level, *line)) {
      engine::log::Info("bot: cut " + NodeName(level, link.first) + " -> " + NodeName(level, link.second));
      return true;
    }
  }
  for (const PlanLink& link : plan_.links) {
    const bool present = std::any_of(actual.begin(), actual.end(), [&](const auto& a) {
      return a.second == std::make_pair(link.from, link.to);
    });
    if (present || unreachable_.count({link.from, link.to})) continue;
    const FoodData* food = Game::properties ? Game::properties->nodes.Food(link.food) : nullptr;
    if (DrawLink(scene, level, link.from, link.to, food ? "for " + food->name : "")) return true;
  }
  return false;
}

// Both indexes must be within level.nodes; they are not checked here. True means the drag was
// started, not that the line connected.
bool BoardBot::DrawLink(engine::Scene& scene, Level& level, int from, int to, const std::string& why) {
  NodeController* a = level.nodes[static_cast<size_t>(from)].get();
  NodeController* b = level.nodes[static_cast<size_t>(to)].get();
  if (!a || !b) return false;
  // A new link starts at 0. Tutorial and plan share the count, each direction has its own, and
  // only NewBoard clears it.
  int& tries = attempts_[{from, to}];
  if (tries >= kMaxAttempts) {
    // The insert succeeds only the first time, so giving up is logged once and forces one early
    // replan, in which the clear test rules this link out.
    if (unreachable_.insert({from, to}).second) {
      engine::log::Info("bot: giving up on " + NodeName(level, from) + " -> " + NodeName(level, to));
      lastPlanFrame_ = -1000;
    }
    return false;
  }
  auto p = StationScreenPoint(scene, *a);
  auto q = StationScreenPoint(scene, *b);
  if (!p || !q) {
    // With no screen point for an end, the attempts are used up at once, and the next call for
    // this link gives it up.
    tries = kMaxAttempts;
    return false;
  }
  ++tries;
  ++linesDrawn_;
  engine::log::Info("bot: draw " + a->gameObject().name + " -> " + b->gameObject().name +
                    (why.empty() ? "" : " (" + why + ")"));
  Drag(*p, *q);
  return true;
}

bool BoardBot::CutLine(engine::Scene& scene, Level& level, Line& line) {
  const int from = NodeIndexOfTower(level, line.sendingTower.get());
  const int to = NodeIndexOfTower(level, line.receivingTower.get());
  if (from < 0 || to < 0) return false;
  const glm::vec3 a = level.nodes[static_cast<size_t>(from)]->transform().position();
  const glm::vec3 b = level.nodes[static_cast<size_t>(to)]->transform().position();
  // Starts at the middle and works outwards, keeping off the ends where the stations stand: for a
  // line from x 0 to x 10 it tries 5, 4, 6, 3, 7, 2, 8. A point is used only if the press would
  // meet no station or coin and the cut would hit this very line.
  for (float t : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f}) {
    auto screen = WorldToScreen(scene, a + (b - a) * t);
    if (!screen) continue;
    const glm::vec2 finger = *screen - glm::vec2(0, kLiftPixels);
    if (NodeUnder(scene, finger) || CoinUnder(scene, finger)) continue;
    if (!IsLineOf(CutTargetUnder(scene, finger), line)) continue;
    using K = engine::Pointer::EventKind;
    // Down and held in one frame cut once; the release follows on the next frame.
    Start({{0, K::Press, finger}, {1, K::Release, finger}}, kSettleFrames);
    return true;
  }
  return false;
}
