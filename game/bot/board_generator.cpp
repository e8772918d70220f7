// The board generator: dishes, their stations on a grid clear of each other's lines, cooks,
// plates and tables.
#include "game/bot/board_generator.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/random.h"
#include "game/bot/board_plan.h"
#include "game/stations/stage_rules.h"

namespace {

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

const char* TemplateOf(NodeType type) {
  switch (type) {
    case NodeType::Cook: return "Nodes/CookNode";
    case NodeType::Ingredient: return "Nodes/IngredientNode";
    case NodeType::Tool: return "Nodes/ToolNode";
    case NodeType::Plate: return "Nodes/PlateNode";
    case NodeType::Table: return "Nodes/TableNode";
  }
  return "";
}

struct GenStation {
  PlanStation plan;
  int power = 1;
  int lines = 1;  // outgoing lines it may hold at that power
};

json Instance(const GenStation& s, const std::string& name) {
  return {{"template", TemplateOf(s.plan.type)},
          {"name", name},
          {"position", {s.plan.position.x, 0, s.plan.position.z}},
          {"fields",
           {{"NodeController",
             {{"type", std::string(NodeTypeName(s.plan.type))},
              {"productIndex", s.plan.productIndex},
              {"startActive", false},
              {"startPower", s.power}}}}}};
}

// Stations block lines drawn through them: a station's collider (radius 0.9 about a point 0.6
// above the floor) meets a line along the floor this close to its centre, plus a finger's slack.
constexpr float kStationBlockRadius = 0.8f;

// Whether the straight line from station a to station b keeps clear of every other station.
bool ClearOfStations(const std::vector<GenStation>& stations, int a, int b) {
  const glm::vec2 from(stations[static_cast<size_t>(a)].plan.position.x, stations[static_cast<size_t>(a)].plan.position.z);
  const glm::vec2 to(stations[static_cast<size_t>(b)].plan.position.x, stations[static_cast<size_t>(b)].plan.position.z);
  const glm::vec2 d = to - from;
  const float length2 = glm::dot(d, d);
  for (size_t i = 0; i < stations.size(); ++i) {
    if (static_cast<int>(i) == a || static_cast<int>(i) == b) continue;
    const glm::vec2 c(stations[i].plan.position.x, stations[i].plan.position.z);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(c - from, d) / length2, 0.0f, 1.0f) : 0.0f;
    if (glm::distance(from + d * t, c) < kStationBlockRadius) return false;
  }
  return true;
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

GeneratedBoard GenerateBoard(const NodesScriptable& catalogue, const json& base, const std::string& name, uint64_t seed) {
  engine::Random random(seed);
  const std::vector<glm::vec3> allSlots = GridSlots();
  GeneratedBoard board;
  std::vector<GenStation> stations;
  // Draw dishes until their stations fit the grid, with as many cooks as the ingredient stations
  // need; a catalogue where nothing fits is a fault of the test's assumptions, said plainly.
  for (int draw = 0;; ++draw) {
    if (draw == 1000 || catalogue.foods.empty() || catalogue.cooks.empty()) {
      board.impossible = "no dish of the catalogue fits the grid of " + std::to_string(allSlots.size()) + " slots";
      return board;
    }
    board.dishes.clear();
    const int wanted = random.Range(1, 3);
    while (static_cast<int>(board.dishes.size()) < wanted) {
      const int food = random.Range(0, static_cast<int>(catalogue.foods.size()));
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
  for (int attempt = 0; attempt < 50; ++attempt) {
    std::vector<glm::vec3> slots = allSlots;
    Shuffle(slots, random);
    for (size_t i = 0; i < placed; ++i) stations[i].plan.position = slots[i];
    std::vector<PlanStation> plan;
    for (const GenStation& s : stations) plan.push_back(s.plan);
    if (PlanBoard(catalogue, plan, board.dishes, [&](int a, int b) { return ClearOfStations(stations, a, b); })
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
    const BoardPlan p = PlanBoard(catalogue, plan, board.dishes,
                                  [&](int a, int b) { return ClearOfStations(stations, a, b); });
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
  fields["customerCount"] = random.Range(3, 6);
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
      if (holder["name"] == "Obstacles") holder["children"] = json::array();
    }
  }
  return board;
}

