// Board checks: the parts the set-up looks for and the values it reads, against the catalogue.
#include "game/board/board_check.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/camera/camera.h"
#include "engine/templates/template_library.h"
#include "engine/world/camera_component.h"
#include "game/board/board_idea.h"
#include "game/board/elements.h"
#include "game/board/level.h"
#include "game/board/mechanics.h"
#include "game/board/node_controller.h"
#include "game/board/tutorial_node_pair.h"
#include "game/config/properties.h"
#include "game/model/board_plan.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"

namespace board {
namespace {

// The readable path of an object from the board's root: "Day3_2/Elements/Nodes/Noodles".
std::string PathOf(const engine::GameObject& o) {
  // Starts from the object's own name and puts each parent's name in front on the way up, so the
  // root ends up first.
  std::string path = o.name;
  for (const engine::Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}

std::string Entries(size_t n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); }

// Every check reports through Fault, which adds to the shared error list and carries on, so one
// run can gather many faults from a board. The checker owns neither the properties nor the error
// list; both must outlive it.
class BoardChecker {
 public:
  // properties may be null: the checks that need the catalogue then pass over their values without
  // a fault.
  BoardChecker(const Properties* properties, std::string file, engine::DataErrors& errors)
      : properties_(properties), file_(std::move(file)), errors_(errors) {}

  void Fault(const std::string& path, const std::string& message) { errors_.Add(file_, path, message); }

  // index names an entry of nodes.foods.
  void Dish(const std::string& path, int index) {
    if (!properties_) return;
    const size_t dishes = properties_->nodes.foods.size();
    // With 12 foods the valid indexes are 0..11. The sign is tested before the cast, because a
    // negative int turns into a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= dishes)
      Fault(path, std::to_string(index) + " is outside foods (" + Entries(dishes) + ")");
  }

  void LevelFields(const Level& level, const std::string& at) {
    if (level.customerCount < 1 || level.customerCount > kMaxCustomers)
      Fault(at + ".customerCount", std::to_string(level.customerCount) + " is outside 1.." + std::to_string(kMaxCustomers));
    // Written as a negated "in range" rather than two "out of range" tests so that NaN is refused
    // too: every comparison with NaN is false. patienceScale and prepTime are tested the same way.
    if (!(level.timeLimit >= 0.0f && level.timeLimit <= kMaxTimeLimit))
      Fault(at + ".timeLimit", std::to_string(level.timeLimit) + " is outside 0.." +
                                   std::to_string(static_cast<int>(kMaxTimeLimit)) + " s (0: no time limit)");
    // The range in the message is typed out by hand, so it has to change together with the two
    // constants.
    if (!(level.patienceScale >= kMinPatienceScale && level.patienceScale <= kMaxPatienceScale))
      Fault(at + ".patienceScale", std::to_string(level.patienceScale) + " is outside 0.1..10");
    for (size_t i = 0; i < level.forcedOrderIndexes.size(); ++i)
      Dish(at + ".forcedOrderIndexes[" + std::to_string(i) + "]", level.forcedOrderIndexes[i]);
    for (size_t i = 0; i < level.possibleOrderIndexes.size(); ++i)
      Dish(at + ".possibleOrderIndexes[" + std::to_string(i) + "]", level.possibleOrderIndexes[i]);
    // Customers past the forced ones draw their dish from this list (up to the first wave).
    const int forced = static_cast<int>(level.forcedOrderIndexes.size());
    // With 10 customers, 2 forced dishes and a first wave at customer 6 this gives min(10, 6) - 2
    // = 4 customers; without waves it gives 10 - 2 = 8. More forced dishes than customers make it
    // negative, which the test below treats as nobody drawing.
    const int drawnFromIt = std::min(level.customerCount, level.orderWaves.empty() ? level.customerCount
                                                                                   : level.orderWaves.front().atCustomer) - forced;
    // A board with fixedOrders may leave this list empty, since those name the dish of each
    // customer.
    if (level.fixedOrders.empty() && level.possibleOrderIndexes.empty() && drawnFromIt > 0)
      Fault(at + ".possibleOrderIndexes",
            "empty, but " + std::to_string(drawnFromIt) + " customers after the forced ones draw their dish from it");
    PuzzleFields(level, at);
    // -1 is the one value outside the catalogue that is accepted here; other negatives are
    // reported by Dish.
    if (level.unlockedFoodIndex != -1) Dish(at + ".unlockedFoodIndex", level.unlockedFoodIndex);
    for (size_t i = 0; i < level.tutorialNodes.size(); ++i) {
      const TutorialNodePair& pair = level.tutorialNodes[i];
      const std::string p = at + ".tutorialNodes[" + std::to_string(i) + "]";
      // Lines are numbered in the order they are drawn; one board never draws thousands.
      if (pair.deleteLineIndex < -1 || pair.deleteLineIndex > 999)
        Fault(p + ".deleteLineIndex", std::to_string(pair.deleteLineIndex) + " is outside -1..999");
      // A pair needs at least one action: a drag from startNode or a cut of deleteLineIndex, where
      // -1 stands for no cut. A pair with a cut passes both tests below even if its nodes are
      // empty.
      if (!pair.startNode && pair.deleteLineIndex == -1)
        Fault(p, "neither a startNode to drag from nor a deleteLineIndex to cut: the tutorial would wait for ever");
      // A drag from startNode counts for the step only when it ends at endNode.
      if (pair.startNode && !pair.endNode && pair.deleteLineIndex == -1)
        Fault(p + ".endNode", "empty: a drag from the startNode never counts for this step, so the tutorial would wait for ever");
    }
  }

  // The fields a puzzle board may add; each is off by default.
  void PuzzleFields(const Level& level, const std::string& at) {
    for (size_t i = 0; i < level.fixedOrders.size(); ++i)
      Dish(at + ".fixedOrders[" + std::to_string(i) + "]", level.fixedOrders[i]);
    // An empty list means the feature is off, so the length is compared only once there is at
    // least one entry.
    if (!level.fixedOrders.empty() && static_cast<int>(level.fixedOrders.size()) != level.customerCount)
      Fault(at + ".fixedOrders", std::to_string(level.fixedOrders.size()) + " dishes, but customerCount is " +
                                     std::to_string(level.customerCount) + ": one dish per customer");
    if (!(level.prepTime >= 0.0f && level.prepTime <= kMaxPrepTime))
      Fault(at + ".prepTime", std::to_string(level.prepTime) + " is outside 0.." +
                                  std::to_string(static_cast<int>(kMaxPrepTime)) + " s");
    if (!level.fixedOrders.empty() && !level.orderWaves.empty())
      Fault(at + ".orderWaves", "fixedOrders names every dish, so no customer would draw from a wave");
    // Starting at -1 lets the first wave begin at customer 0.
    int previous = -1;
    for (size_t i = 0; i < level.orderWaves.size(); ++i) {
      const OrderWave& wave = level.orderWaves[i];
      const std::string w = at + ".orderWaves[" + std::to_string(i) + "]";
      // With 10 customers a wave may start at 0..9. The range is tested before the order, so a
      // wave gets at most one fault for its atCustomer.
      if (wave.atCustomer < 0 || wave.atCustomer >= level.customerCount)
        Fault(w + ".atCustomer", std::to_string(wave.atCustomer) + " is outside 0.." + std::to_string(level.customerCount - 1) +
                                     " (customers are counted from 0)");
      else if (wave.atCustomer <= previous)
        Fault(w + ".atCustomer", std::to_string(wave.atCustomer) + " does not come after the previous wave's " +
                                     std::to_string(previous));
      // Keeps the highest start seen, not the latest one. For waves at 5, 3 and 4 both the 3 and
      // the 4 are reported, as each is compared with 5. An out-of-range start raises it as well.
      previous = std::max(previous, wave.atCustomer);
      if (wave.possibleOrderIndexes.empty()) Fault(w + ".possibleOrderIndexes", "empty: the wave's customers draw from it");
      for (size_t d = 0; d < wave.possibleOrderIndexes.size(); ++d)
        Dish(w + ".possibleOrderIndexes[" + std::to_string(d) + "]", wave.possibleOrderIndexes[d]);
    }
    if (level.linePar < 0 || level.linePar > kMaxLinePar)
      Fault(at + ".linePar", std::to_string(level.linePar) + " is outside 0.." + std::to_string(kMaxLinePar) + " (0: no par)");
    // Each part of the idea is looked up by itself, so two unknown parts give two faults. The
    // names in the message come from board_idea::Names, so the text follows that list.
    for (const std::string& part : board_idea::Parts(level.idea)) {
      if (board_idea::Known(part)) continue;
      std::string names;
      for (std::string_view n : board_idea::Names()) names += (names.empty() ? "" : ", ") + std::string(n);
      Fault(at + ".idea", "\"" + part + "\" is not an idea (one of " + names + ", joined by +)");
    }
  }

  // Goes from the structure to the kind, then to the catalogue record. Too few children is
  // reported and the check goes on, but a bad kind or index ends it, because the later lookups
  // depend on both.
  void Node(const NodeController& node) {
    const std::string at = PathOf(node.gameObject()) + ".NodeController";
    if (node.transform().childCount() < 2)
      Fault(PathOf(node.gameObject()), "a node needs child 0 (its selection circle) and child 1 (its editor labels)");
    // The kind is compared as a plain number because loaded data can hold a value that no
    // enumerator has. Table is the upper bound: a kind numbered above it would be refused until
    // this test is changed.
    const int type = static_cast<int>(node.type);
    if (type < 0 || type > static_cast<int>(NodeType::Table)) {
      Fault(at + ".type", std::to_string(type) + " is not a station kind");
      return;
    }
    if (!properties_) return;
    // The kind selects the catalogue list, so this has to stay below the check of the kind.
    const auto& list = properties_->nodes.List(node.type);
    if (node.productIndex < 0 || static_cast<size_t>(node.productIndex) >= list.size()) {
      Fault(at + ".productIndex", std::to_string(node.productIndex) + " is outside " + std::string(NodeListName(node.type)) + " (" +
                                      Entries(list.size()) + ")");
      return;
    }
    // The leading :: is needed: inside this class the bare name Node means the method, not the
    // catalogue's record.
    const ::Node& record = list[static_cast<size_t>(node.productIndex)];
    if (record.towerPrefab.empty() || !engine::TemplateLibrary::Get().Exists(record.towerPrefab.name))
      Fault(at + ".productIndex", "the record '" + record.name + "' has no station template '" + record.towerPrefab.name + "'");
    // startPower is judged only for cook stations and for ingredient stations that start active;
    // on other stations its value is ignored. A maxPower of 5 accepts 0..5, both ends included.
    const bool powered = node.type == NodeType::Cook || (node.type == NodeType::Ingredient && node.startActive);
    if (powered && (node.startPower < 0 || node.startPower > record.maxPower))
      Fault(at + ".startPower", std::to_string(node.startPower) + " is outside 0.." + std::to_string(record.maxPower) +
                                    " (the maxPower of '" + record.name + "')");
  }

 private:
  // Null when only the structure is to be checked.
  const Properties* properties_;
  std::string file_;
  engine::DataErrors& errors_;
};

// A tutorial's steps that wait for the board stand for its tutorial pairs one by one: the two
// counts must agree, or a pair would never be asked for (or a step never be performed).
void TutorialSteps(BoardChecker& c, const engine::GameObject& root, const Level& level, const std::string& at) {
  // Only the two counts are compared, not which step belongs to which pair: 3 pairs against 2
  // waiting steps is a fault, 0 against 0 is fine.
  const size_t pairs = level.tutorialNodes.size();
  const TutorialHandler* handler = root.GetComponentInChildren<TutorialHandler>(true);
  // A board with neither a tutorial nor pairs is normal and passes. Either way there are no steps
  // to count, so the check ends here.
  if (!handler) {
    if (pairs > 0)
      c.Fault(at + ".tutorialNodes", std::to_string(pairs) + " pairs, but the board has no tutorial (TutorialHandler) to ask for them");
    return;
  }
  // Counted from the steps holder: a checked tree never wakes, so the handler has not collected.
  size_t waiting = 0;
  // Looks at the holder's direct children only. Without a holder the count stays 0, so any pair
  // then shows up as a mismatch.
  if (const engine::GameObject* holder = handler->stepsHolder.get())
    for (engine::Transform* child : holder->transform().children())
      if (const auto* step = child->gameObject().GetComponent<TutorialStep>(); step && step->WaitsForBoard()) ++waiting;
  if (waiting != pairs)
    c.Fault(at + ".tutorialNodes", std::to_string(pairs) + " pairs, but the tutorial has " + std::to_string(waiting) +
                                       " steps that wait for the board (dontPause without dontForce); they go one for one");
}

// The nodes below a holder, each child of it needing a NodeController.
std::vector<NodeController*> HolderNodes(BoardChecker& c, const engine::GameObject* holder) {
  std::vector<NodeController*> nodes;
  // A missing holder yields an empty list without a fault here, because CheckBoard reports it
  // under the holder's own field name.
  if (!holder) return nodes;
  for (engine::Transform* child : holder->transform().children()) {
    auto* node = child->gameObject().GetComponent<NodeController>();
    // The pointers still belong to the board's tree and must not be used after it is gone.
    // Children without a controller are reported and left out, so the list holds no nulls.
    if (node) nodes.push_back(node);
    else c.Fault(PathOf(child->gameObject()), "every child of a node holder needs a NodeController");
  }
  return nodes;
}

// Every station stands where the board's camera shows it on a portrait phone: at the camera's
// narrowest framed aspect (its minAspect, 9:16 when it has none; a narrower screen sees more
// above and below, never less across).
void StationsInView(BoardChecker& c, const engine::GameObject& root) {
  const auto* elements = root.GetComponentInChildren<Elements>(true);
  const auto* camera = root.GetComponentInChildren<engine::CameraComponent>(true);
  // Without a camera or an Elements component there is nothing to measure, and no fault is added.
  if (!camera || !elements) return;
  // The projection runs on a local camera filled from the component, so the board's own camera is
  // left as it was.
  engine::Camera view;
  view.position = camera->transform().position();
  view.rotation = camera->transform().rotation();
  view.fieldOfView = camera->fieldOfView;
  view.nearClip = camera->nearClip;
  view.farClip = camera->farClip;
  // A minAspect of 0 or less counts as not set and falls back to 9:16.
  const float aspect = camera->minAspect > 0.0f ? camera->minAspect : 9.0f / 16.0f;
  // At 9:16 this is 562.5 by 1000. Only the ratio matters, as the points are compared with this
  // same viewport.
  view.viewportSize = {1000.0f * aspect, 1000.0f};
  for (const engine::GameObject* holder : {elements->nodesHolder.get(), elements->tablesHolder.get()}) {
    if (!holder) continue;
    for (engine::Transform* child : holder->transform().children()) {
      const glm::vec3 at = view.WorldToScreenPoint(child->position());
      // z must be positive because a point behind the camera can still land inside the rectangle.
      // The borders count as visible, and NaN fails thanks to the negation. Only the station's
      // position is tested, not how far its model reaches around it.
      if (!(at.z > 0.0f && at.x >= 0.0f && at.x <= view.viewportSize.x && at.y >= 0.0f && at.y <= view.viewportSize.y))
        c.Fault(PathOf(child->gameObject()) + ".position", "outside the camera's view on a portrait phone");
    }
  }
}

// Every dish the board's customers can ask for needs a chain of the board's stations that makes it
// (cook, ingredient, the tools of its forms, a plate), whatever the lines cost: a dish no chain
// can make is a customer who can only be lost. Read only once every station is sound.
void DishChains(BoardChecker& c, const Properties& properties, const Level& level, const std::string& at,
                const Elements* elements) {
  // Tables go into the same list as the other stations, since a chain may need any of them.
  // elements must not be null here; CheckBoard returns earlier when it is.
  std::vector<PlanStation> stations;
  for (const engine::GameObject* holder : {elements->nodesHolder.get(), elements->tablesHolder.get()}) {
    if (!holder) continue;
    for (engine::Transform* child : holder->transform().children())
      if (const auto* node = child->gameObject().GetComponent<NodeController>())
        stations.push_back({node->type, node->productIndex, child->position(), 99, 0, child->gameObject().name});
  }
  // The set merges repeats across the four sources: forced 2, 2, 5 and possible 5, 7 become 2, 5,
  // 7. Each dish is planned once, and faults come out in ascending order of index.
  std::set<int> dishes(level.forcedOrderIndexes.begin(), level.forcedOrderIndexes.end());
  dishes.insert(level.possibleOrderIndexes.begin(), level.possibleOrderIndexes.end());
  dishes.insert(level.fixedOrders.begin(), level.fixedOrders.end());
  for (const OrderWave& wave : level.orderWaves) dishes.insert(wave.possibleOrderIndexes.begin(), wave.possibleOrderIndexes.end());
  for (int dish : dishes) {
    if (dish < 0 || static_cast<size_t>(dish) >= properties.nodes.foods.size()) continue;  // reported as an index
    // One dish is planned at a time so that a failure can be pinned on that dish. The callback
    // accepts every pair of numbers it is asked about, so it rules nothing out.
    const BoardPlan plan = PlanBoard(properties.nodes, stations, {dish}, [](int, int) { return true; });
    // An empty plan means the dish cannot be made; the planner's first problem, if it gives one,
    // is added as the reason.
    if (plan.planned.empty())
      c.Fault(at, "no chain of the board's stations can make dish " + std::to_string(dish) + " ('" +
                      properties.nodes.foods[static_cast<size_t>(dish)].name + "')" +
                      (plan.problems.empty() ? "" : ": " + plan.problems.front()));
  }
}

}  // namespace

// Size limits come first, as the later checks walk the tree again. Then the Level, the tutorial,
// the queue points and the stations are read, and the dish chains last. It returns early where the
// following checks would have nothing to read.
void CheckBoard(engine::GameObject& root, const Properties* properties, const std::string& file,
                engine::DataErrors& errors) {
  BoardChecker c(properties, file, errors);
  // The list may already hold faults from the loader or another board, so only the growth since
  // this point says something about this one.
  const size_t faultsBefore = errors.count();
  const std::string rootPath = PathOf(root);
  size_t objects = 0;
  // Walks the tree with its own stack instead of recursion, so a very deep board cannot exhaust
  // the call stack.
  std::vector<const engine::Transform*> open{&root.transform()};
  // Stops as soon as one object past the limit has been counted: exactly 1500 objects pass, and a
  // far larger tree is left at 1501.
  while (!open.empty() && objects <= kMaxBoardObjects) {
    const engine::Transform* t = open.back();
    open.pop_back();
    ++objects;
    for (const engine::Transform* child : t->children()) open.push_back(child);
  }
  if (objects > kMaxBoardObjects) {
    c.Fault(rootPath, "the board has more than " + std::to_string(kMaxBoardObjects) + " objects");
    return;
  }
  // Counts controllers in the whole tree, including those outside the two holders: 60 pass, 61 end
  // the check.
  const size_t stations = root.GetComponentsInChildren<NodeController>(true).size();
  if (stations > kMaxStations) {
    c.Fault(rootPath, "the board has " + std::to_string(stations) + " stations and tables (at most " +
                          std::to_string(kMaxStations) + ")");
    return;
  }
  // Looked up on the root itself, unlike Elements and Mechanics, which may sit deeper. Everything
  // after this reads the Level, so a board without one ends here.
  const Level* level = root.GetComponent<Level>();
  if (!level) {
    c.Fault(rootPath, "a board needs a Level component on its root");
    return;
  }
  c.LevelFields(*level, rootPath + ".Level");
  TutorialSteps(c, root, *level, rootPath + ".Level");
  const auto* elements = root.GetComponentInChildren<Elements>(true);
  const auto* mechanics = root.GetComponentInChildren<Mechanics>(true);
  if (!elements) c.Fault(rootPath, "a board needs an Elements component below its root (the holders of its stations)");
  if (!mechanics) c.Fault(rootPath, "a board needs a Mechanics component below its root (the customer queue's points)");
  // Without Mechanics the station checks still run; without Elements they cannot.
  if (mechanics) {
    const std::string at = PathOf(mechanics->gameObject()) + ".Mechanics";
    if (!mechanics->customerLineStartPosition) c.Fault(at + ".customerLineStartPosition", "missing: where the queue starts");
    if (!mechanics->customerLineLeavePosition) c.Fault(at + ".customerLineLeavePosition", "missing: where customers leave");
  }
  if (!elements) return;
  const std::string at = PathOf(elements->gameObject()) + ".Elements";
  if (!elements->nodesHolder) c.Fault(at + ".nodesHolder", "missing: the parent of the stations");
  if (!elements->tablesHolder) c.Fault(at + ".tablesHolder", "missing: the parent of the tables");
  // Tables are counted under both holders, so one placed among the stations also counts as a seat.
  int tables = 0;
  for (NodeController* node : HolderNodes(c, elements->tablesHolder.get())) {
    c.Node(*node);
    tables += node->type == NodeType::Table ? 1 : 0;
  }
  for (NodeController* node : HolderNodes(c, elements->nodesHolder.get())) {
    c.Node(*node);
    tables += node->type == NodeType::Table ? 1 : 0;
  }
  // Customers are seated at tables; a board without one would keep them queueing for ever.
  if (elements->tablesHolder && tables == 0)
    c.Fault(at + ".tablesHolder", "no table node: customers could never sit down");
  // Any new fault skips this step, because DishChains relies on valid kinds, indexes and holders,
  // and a broken station would only lead to misleading faults about dishes.
  if (properties && errors.count() == faultsBefore) DishChains(c, *properties, *level, rootPath + ".Level", elements);
}

// Kept apart from CheckBoard, so a caller has to ask for it. No catalogue value is read here,
// hence the null properties; the checker only carries the file name and the error list.
void CheckStationsInView(engine::GameObject& root, const std::string& file, engine::DataErrors& errors) {
  BoardChecker c(nullptr, file, errors);
  StationsInView(c, root);
}

bool CheckBoardTemplate(const std::string& templateName, const Properties* properties, engine::DataErrors& errors) {
  // Faults already in the list do not make this template fail; only those added below count.
  const size_t before = errors.count();
  auto& library = engine::TemplateLibrary::Get();
  // The scratch scene ends with this function, so nothing may keep a pointer into the built board.
  engine::Scene scratch("board check");
  // When no root comes back the board checks are skipped, and the result rests on what Check
  // itself added to errors.
  if (engine::GameObject* root = library.Check(scratch, templateName, errors))
    CheckBoard(*root, properties, library.PathOf(templateName), errors);
  return errors.count() == before;
}

}  // namespace board
