// The board generator: dishes, their stations on a grid clear of each other's lines, cooks,
// plates and tables.
#include "game/features/daily/board_generator.h"

#include <algorithm>
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/random.h"
#include "game/model/board_path.h"
#include "game/model/board_plan.h"
#include "game/stations/stage_rules.h"

namespace {

using model::GridPoint;
using model::ToGrid;

using nlohmann::json;

// Stage models of a cook tower: each reached stage lets it hold one more outgoing line.
constexpr int kCookStages = 3;

// Outgoing lines a cook of this power may hold.
int CookLines(int power, int maxPower) {
  int lines = 0;
  for (int k = 0; k < kCookStages; ++k) lines += stage_rules::StageReached(power, maxPower, k, kCookStages) ? 1 : 0;
  return lines;
}

// The lowest power at which a cook holds lines outgoing lines, or maxPower when none does.
int PowerForLines(int lines, int maxPower) {
  for (int power = 1; power < maxPower; ++power)
    if (CookLines(power, maxPower) >= lines) return power;
  return maxPower;
}

struct GenStation {
  PlanStation plan;
  int power = 1;
  int lines = 1;  // outgoing lines it may hold at that power
};

json Instance(const GenStation& s, const std::string& name) {
  return {{"template", std::string(NodeTemplateName(s.plan.type))},
          {"name", name},
          {"position", {s.plan.position.x, 0, s.plan.position.z}},
          {"fields",
           {{"NodeController",
             {{"type", std::string(NodeTypeName(s.plan.type))},
              {"productIndex", s.plan.productIndex},
              {"startActive", false},
              {"startPower", s.power}}}}}};
}

// Placement is decided on a grid of tenths of a world unit in integers, so that a seed lays out
// the same board on every build (no floating point in what decides the board).
// The stations' places on the grid of the board-less path rule.
std::vector<GridPoint> GridOf(const std::vector<GenStation>& stations) {
  std::vector<GridPoint> grid;
  grid.reserve(stations.size());
  for (const GenStation& s : stations) grid.push_back(ToGrid(s.plan.position));
  return grid;
}

// Station slots in front of the plates: three columns, four rows.
std::vector<glm::vec3> GridSlots() {
  std::vector<glm::vec3> slots;
  for (float z : {-5.0f, -3.0f, -1.0f, 1.0f})
    for (float x : {-3.0f, 0.0f, 3.0f}) slots.push_back({x, 0.0f, z});
  return slots;
}

void Shuffle(std::vector<glm::vec3>& v, engine::Random& random) {
  for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(random.Range(0, i + 1))]);
}

// Builds a board from base (a shipped board, for its camera, floor and holders) for the seed.
}  // namespace

GeneratedBoard GenerateBoard(const NodesScriptable& catalogue, const json& base, const std::string& name, uint64_t seed,
                             const GeneratorOptions& options) {
  engine::Random random(seed);
  const std::vector<glm::vec3> allSlots = GridSlots();
  GeneratedBoard board;
  std::vector<GenStation> stations;
  // Draw dishes until their stations fit the grid, with as many cooks as the ingredient stations
  // need; a catalogue where nothing fits is a fault of the test's assumptions, said plainly.
  std::vector<int> pool = options.dishes;
  if (pool.empty())
    for (int f = 0; f < static_cast<int>(catalogue.foods.size()); ++f) pool.push_back(f);
  pool.erase(std::remove_if(pool.begin(), pool.end(),
                            [&](int f) { return f < 0 || f >= static_cast<int>(catalogue.foods.size()); }),
             pool.end());
  const int fewest = std::clamp(options.minDishes, 1, 2);
  const int most = std::clamp(options.maxDishes, fewest, 2);
  for (int draw = 0;; ++draw) {
    if (draw == 1000 || pool.empty() || catalogue.cooks.empty()) {
      board.impossible = "no dish of the catalogue fits the grid of " + std::to_string(allSlots.size()) + " slots";
      return board;
    }
    board.dishes.clear();
    const int wanted = std::min(random.Range(fewest, most + 1), static_cast<int>(pool.size()));
    while (static_cast<int>(board.dishes.size()) < wanted) {
      const int food = pool[static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())))];
      if (std::find(board.dishes.begin(), board.dishes.end(), food) == board.dishes.end()) board.dishes.push_back(food);
    }
    stations.clear();
    std::vector<GenStation> chain;
    int ingredients = 0;
    for (int food : board.dishes) {
      for (const FoodIngredient& line : catalogue.foods[static_cast<size_t>(food)].foodIngredients) {
        const Node* ingredient = catalogue.Get(NodeType::Ingredient, line.ingredientIndex);
        if (!ingredient) continue;  // DishPlateProblem names it below
        GenStation s;
        s.plan.type = NodeType::Ingredient;
        s.plan.productIndex = line.ingredientIndex;
        s.plan.name = ingredient->name;
        chain.push_back(s);
        ++ingredients;
        for (const std::string& toolName : ToolsOnTheWay(*ingredient, line.formIndex)) {
          GenStation t;
          t.plan.type = NodeType::Tool;
          const Node* tool = catalogue.FindTool(toolName);
          t.plan.productIndex = tool ? static_cast<int>(tool - catalogue.tools.data()) : 0;
          t.plan.name = toolName;
          chain.push_back(t);
        }
      }
    }
    const int maxPower = std::max(1, static_cast<int>(catalogue.cooks[0].maxPower));
    const int perCook = CookLines(maxPower, maxPower);
    const int cooks = std::max(1, (ingredients + perCook - 1) / perCook);
    if (cooks + chain.size() > allSlots.size()) continue;
    for (int c = 0, left = ingredients; c < cooks; ++c, left -= perCook) {
      GenStation cook;
      cook.plan.type = NodeType::Cook;
      cook.plan.productIndex = random.Range(0, static_cast<int>(catalogue.cooks.size()));
      cook.plan.name = catalogue.cooks[static_cast<size_t>(cook.plan.productIndex)].name;
      cook.power = PowerForLines(std::min(left, perCook), maxPower);
      cook.lines = CookLines(cook.power, maxPower);
      stations.push_back(cook);
    }
    stations.insert(stations.end(), chain.begin(), chain.end());
    break;
  }
  const float plateX[2][2] = {{0.0f, 0.0f}, {-3.0f, 3.0f}};
  for (size_t d = 0; d < board.dishes.size(); ++d) {
    GenStation plate;
    plate.plan.type = NodeType::Plate;
    plate.plan.productIndex = random.Range(0, static_cast<int>(catalogue.plates.size()));
    plate.plan.name = "Plate " + std::to_string(d + 1);
    plate.plan.position = {plateX[board.dishes.size() - 1][d], 0.0f, 2.9f};
    stations.push_back(plate);
  }
  for (GenStation& s : stations) {
    s.plan.outLimit = s.plan.type == NodeType::Plate ? 0 : s.plan.type == NodeType::Cook ? s.lines : 1;
  }
  // Stations stand in the way of lines, so shuffle the slots until the chains can be drawn
  // around them (a few tries; the planner below says so when none could).
  const size_t placed = stations.size() - board.dishes.size();
  const size_t obstacleCount =
      std::min(static_cast<size_t>(std::max(0, options.obstacles)), allSlots.size() - placed);
  std::vector<GridPoint> obstacles;
  std::vector<glm::vec3> obstacleAt;
  for (int attempt = 0; attempt < 50; ++attempt) {
    std::vector<glm::vec3> slots = allSlots;
    Shuffle(slots, random);
    for (size_t i = 0; i < placed; ++i) stations[i].plan.position = slots[i];
    // Obstacles take free slots of the same grid, so they never overlap a station.
    obstacles.clear();
    obstacleAt.assign(slots.begin() + static_cast<std::ptrdiff_t>(placed),
                      slots.begin() + static_cast<std::ptrdiff_t>(placed + obstacleCount));
    for (const glm::vec3& o : obstacleAt) obstacles.push_back(ToGrid(o));
    std::vector<PlanStation> plan;
    for (const GenStation& s : stations) plan.push_back(s.plan);
    const std::vector<GridPoint> grid = GridOf(stations);
    if (PlanBoard(catalogue, plan, board.dishes, [&](int a, int b) { return model::StationPathClear(grid, obstacles, a, b); })
            .problems.empty())
      break;
  }

  // What the generator knows before play: dishes no plate can hold, then what the planner says.
  for (int food : board.dishes) {
    const std::string problem = DishPlateProblem(catalogue, food);
    if (!problem.empty()) board.impossible += "dish " + std::to_string(food) + ": " + problem + "; ";
  }
  if (board.impossible.empty()) {
    std::vector<PlanStation> plan;
    for (const GenStation& s : stations) plan.push_back(s.plan);
    const std::vector<GridPoint> grid = GridOf(stations);
    const BoardPlan p = PlanBoard(catalogue, plan, board.dishes,
                                  [&](int a, int b) { return model::StationPathClear(grid, obstacles, a, b); });
    for (const std::string& problem : p.problems) board.impossible += "planner: " + problem + "; ";
  }

  json nodes = json::array();
  for (size_t i = 0; i < stations.size(); ++i) nodes.push_back(Instance(stations[i], stations[i].plan.name + " " + std::to_string(i)));
  json tables = json::array();
  for (float x : {-2.5f, 2.5f}) {
    GenStation t;
    t.plan.type = NodeType::Table;
    t.plan.position = {x, 0.0f, 6.0f};
    tables.push_back(Instance(t, "Table " + std::to_string(tables.size() + 1)));
  }

  board.level = base;
  board.level["name"] = name;
  board.level.erase("_doc");
  json& fields = board.level["components"][0]["fields"];
  fields["customerCount"] = random.Range(options.minCustomers, std::max(options.minCustomers, options.maxCustomers) + 1);
  if (options.patienceScale != 1.0f) fields["patienceScale"] = options.patienceScale;
  fields["forcedOrderIndexes"] = board.dishes;
  fields["possibleOrderIndexes"] = board.dishes;
  fields["unlockedFoodIndex"] = -1;
  fields["tutorialNodes"] = json::array();
  // No lesson on a generated board: the base board's tutorial names stations that are gone.
  json& children = board.level["children"];
  children.erase(std::remove_if(children.begin(), children.end(), [](const json& c) { return c["name"] == "Tutorial"; }),
                 children.end());
  for (json& child : board.level["children"]) {
    if (child["name"] != "Elements") continue;
    for (json& holder : child["children"]) {
      if (holder["name"] == "Nodes") holder["children"] = nodes;
      if (holder["name"] == "Tables") holder["children"] = tables;
      if (holder["name"] == "Obstacles") {
        holder["children"] = json::array();
        for (size_t i = 0; i < obstacleAt.size(); ++i)
          holder["children"].push_back({{"template", "Obstacles/Counter"},
                                        {"name", "Counter " + std::to_string(i + 1)},
                                        {"position", {obstacleAt[i].x, 0, obstacleAt[i].z}}});
      }
    }
  }
  return board;
}

