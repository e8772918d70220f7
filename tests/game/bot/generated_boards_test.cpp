// The bot on boards it has never seen: a seeded generator picks one or two dishes from the
// shipped catalogue, lays out the stations their recipes need, and writes the board into a
// scratch copy of content/. Each board must be won, unless the generator already knows why it
// cannot be (a dish no plate can hold, or a planner problem on the laid-out stations).
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_database.h"
#include "engine/core/random.h"
#include "engine/templates/template_library.h"
#include "game/bot/board_bot.h"
#include "game/bot/board_plan.h"
#include "game/bot/board_run.h"
#include "game/config/nodes_scriptable.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/stations/stage_rules.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Customers wait this many times longer than the shipped dishes ask: the boards test whether the
// bot finds the lines, not how fast it draws them.
constexpr float kPatienceScale = 2.0f;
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

class BotInput : public RunInput {
 public:
  void Feed(int64_t, float, engine::Scene& scene, engine::Pointer& pointer) override { bot.Tick(scene, pointer); }
  BoardBot bot;
};

json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

void WriteJson(const fs::path& file, const json& j) {
  std::ofstream out(file);
  out << j.dump(1);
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

const char* TypeName(NodeType type) {
  switch (type) {
    case NodeType::Cook: return "Cook";
    case NodeType::Ingredient: return "Ingredient";
    case NodeType::Tool: return "Tool";
    case NodeType::Plate: return "Plate";
    case NodeType::Table: return "Table";
  }
  return "";
}

struct GenStation {
  PlanStation plan;
  int power = 1;
  int lines = 1;  // outgoing lines it may hold at that power
};

// One generated board: its template, or why it can never be won.
struct GeneratedBoard {
  json level;
  std::vector<int> dishes;
  std::string impossible;  // "" when every dish should be servable
};

json Instance(const GenStation& s, const std::string& name) {
  return {{"template", TemplateOf(s.plan.type)},
          {"name", name},
          {"position", {s.plan.position.x, 0, s.plan.position.z}},
          {"fields",
           {{"NodeController",
             {{"type", TypeName(s.plan.type)},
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
GeneratedBoard Generate(const NodesScriptable& catalogue, const json& base, const std::string& name, uint64_t seed) {
  engine::Random random(seed);
  const std::vector<glm::vec3> allSlots = GridSlots();
  GeneratedBoard board;
  std::vector<GenStation> stations;
  // Draw dishes until their stations fit the grid, with as many cooks as the ingredient stations
  // need; a catalogue where nothing fits is a fault of the test's assumptions, said plainly.
  for (int draw = 0;; ++draw) {
    if (draw == 1000) {
      ADD_FAILURE() << "no dish of the catalogue fits the grid of " << allSlots.size() << " slots";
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

class GeneratedBoards : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/brigade-genboards-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    content_ = root_ / "content";
    fs::copy("content", content_, fs::copy_options::recursive);
    // The overlay's customers wait longer than the shipped ones.
    json properties = ReadJson(content_ / "Properties.json");
    for (json& food : properties["nodes"]["foods"]) food["waitTime"] = food.value("waitTime", 0.0f) * kPatienceScale;
    WriteJson(content_ / "Properties.json", properties);
    Point(content_.string());
  }
  void TearDown() override {
    Point("content");
    if (!root_.empty()) fs::remove_all(root_);  // only the folder this fixture made
  }
  static void Point(const std::string& root) {
    engine::TemplateLibrary::Get().SetContentRoot(root);
    engine::AssetDatabase::Get().SetContentRoot(root);
    Game::properties.reset();
  }

  fs::path root_, content_;
};

TEST_F(GeneratedBoards, TheBotWinsEveryBoardThatCanBeWon) {
  auto properties = engine::AssetDatabase::Get().Load<Properties>("Properties");
  ASSERT_NE(properties, nullptr);
  const NodesScriptable& catalogue = properties->nodes;
  ASSERT_FALSE(catalogue.foods.empty());
  ASSERT_FALSE(catalogue.cooks.empty());
  const json base = ReadJson(content_ / "templates/_Levels/Day2_1.json");

  int won = 0;
  for (uint64_t seed : {1u, 6u, 8u, 9u, 18u, 21u}) {
    const std::string name = "Gen" + std::to_string(seed);
    SCOPED_TRACE(name);
    const GeneratedBoard board = Generate(catalogue, base, name, seed);
    if (!board.impossible.empty()) {
      std::cout << name << ": not played, cannot be won: " << board.impossible << "\n";
      continue;
    }
    WriteJson(content_ / "templates/_Levels" / (name + ".json"), board.level);
    RunOptions o;
    o.board = name;
    o.seed = seed;
    o.step = 1.0f / 30.0f;
    o.speed = 4.0f;
    o.maxSeconds = 300.0f;
    BotInput bot;
    const RunReport r = PlayBoardRun(o, bot);
    std::cout << name << ": dishes";
    for (int d : board.dishes) std::cout << " " << catalogue.foods[static_cast<size_t>(d)].name;
    std::cout << ", " << r.ResultLine() << "\n";
    if (r.outcome == RunOutcome::Won) {
      ++won;
      continue;
    }
    std::string problems;
    for (const std::string& p : bot.bot.plan().problems) problems += p + "; ";
    ADD_FAILURE() << "the bot did not win a board that can be won: " << r.ResultLine() << " " << r.error
                  << "\nbot problems: " << problems << "\n" << board.level.dump(1);
  }
  // The seeds give one- and two-dish boards from Sushi to Burger and Breakfast, all servable.
  EXPECT_GT(won, 0);
}

}  // namespace
