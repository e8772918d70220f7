// Board set-up: node order and lists, the parts a node must have, and the station base's
// protocol driven through real lines (ClearAllLines, SwitchConnect, the arrival pulse).
#include <algorithm>

#include <gtest/gtest.h>

#include "game/config/properties.h"

#include "engine/core/log.h"
#include "engine/world/camera_component.h"
#include "engine/world/nav_components.h"
#include "game/board/mechanics.h"
#include "engine/assets/data_errors.h"
#include "engine/input/pointer.h"
#include "engine/templates/template_library.h"
#include "game/board/level.h"
#include "game/board/level_tester.h"
#include "game/board/board_check.h"
#include "game/flow/game.h"
#include "game/board/line.h"
#include "game/board/node_controller.h"
#include "game/stations/cook_tower.h"
#include "game/stations/ingredient_tower.h"
#include "game/workers/cook.h"
#include "tests/game/board/board_fixture.h"

namespace {

using NT = NodeType;

std::vector<std::string> Names(const std::vector<engine::Ref<NodeController>>& list) {
  std::vector<std::string> out;
  for (const auto& n : list) out.push_back(n ? n->gameObject().name : "(gone)");
  return out;
}

TEST(BoardSetup, TablesComeFirstThenTheOtherNodesInChildOrder) {
  BoardFixture f;
  Level& level = f.Build({{"Cook", NT::Cook, {-3, 0, -2}},
                          {"Table 1", NT::Table, {-3, 0, 3}, 0, true},
                          {"Ingredient", NT::Ingredient, {0, 0, -2}},
                          {"Table 2", NT::Table, {3, 0, 3}, 0, true},
                          {"Table 3", NT::Table, {3, 0, -2}}});
  EXPECT_EQ(Names(level.nodes), (std::vector<std::string>{"Table 1", "Table 2", "Cook", "Ingredient", "Table 3"}));
  EXPECT_EQ(Names(level.workerNodes), std::vector<std::string>{"Cook"});
  EXPECT_EQ(Names(level.indgredientNodes), std::vector<std::string>{"Ingredient"});
  EXPECT_EQ(level.tableTowers.size(), 3u);  // test stations are not TableTowers: empty entries
  EXPECT_TRUE(level.ready);
  EXPECT_EQ(Level::current.get(), &level);
}

TEST(BoardSetup, NodeInitCreatesItsStationAndDropsTheEditorLabels) {
  BoardFixture f;
  f.Build({{"Cook", NT::Cook, {-3, 0, 0}, 1}, {"Plate", NT::Plate, {3, 0, 0}}});
  NodeController& cook = f.node("Cook");
  ASSERT_TRUE(cook.tower);
  EXPECT_EQ(cook.tower->nodeType, NT::Cook);
  EXPECT_EQ(cook.tower->nodeIndex, 1);
  EXPECT_NE(cook.tower->node, nullptr);
  EXPECT_EQ(&cook.tower->transform().parent()->gameObject(), &cook.gameObject());
  EXPECT_FALSE(cook.editorStuffHolder);  // destroyed at the end of the set-up frame
  EXPECT_EQ(cook.transform().childCount(), 2);  // game elements and the station
  // Walkers reach plates and tables, so only those nodes drop their obstacle.
  EXPECT_TRUE(cook.navMeshObstacle->enabled());
  EXPECT_FALSE(f.node("Plate").navMeshObstacle->enabled());
}

TEST(BoardSetup, BadCatalogueIndexIsReportedAndLeavesNoStation) {
  engine::LogCapture log;
  BoardFixture f;
  Level& level = f.Build({{"Cook", NT::Cook, {-3, 0, 0}, 7}});
  EXPECT_FALSE(f.node("Cook").tower);
  EXPECT_TRUE(log.Contains("no catalogue record 7"));
  // A press on a node without a station does nothing harmful.
  f.Drag(f.At("Cook"), f.Screen({3, 0, 0}));
  EXPECT_TRUE(level.lines.empty());
}

// Three lines out of A (to B, C, D) and one into A (from E).
struct Star {
  BoardFixture f;
  Level* level = nullptr;
  Star() {
    level = &f.Build({{"A", NT::Cook, {0, 0, 0}},
                      {"B", NT::Cook, {-4, 0, 3}},
                      {"C", NT::Cook, {0, 0, 4}},
                      {"D", NT::Cook, {4, 0, 3}},
                      {"E", NT::Cook, {0, 0, -4}}});
    f.Drag(f.At("A"), f.At("B"));
    f.Drag(f.At("A"), f.At("C"));
    f.Drag(f.At("A"), f.At("D"));
    f.Drag(f.At("E"), f.At("A"));
    RecordingTower::Log().clear();
  }
  int Count(const std::string& entry) {
    const auto& log = RecordingTower::Log();
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }
};

TEST(TowerBase, ClearAllOutgoingLinesDeletesEachAndStopsOnce) {
  Star s;
  ASSERT_EQ(s.f.tower("A").linesOut.size(), 3u);
  s.f.tower("A").ClearAllLines(true);
  EXPECT_TRUE(s.f.tower("A").linesOut.empty());
  EXPECT_EQ(s.f.tower("A").linesIn.size(), 1u);
  for (const char* id : {"B", "C", "D"}) EXPECT_TRUE(s.f.tower(id).linesIn.empty()) << id;
  EXPECT_EQ(s.Count("A switch off out"), 1);
  // Told by the last deletion, before its receiver hears of it.
  const auto& log = RecordingTower::Log();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{"A disconnected out", "A switch off out", "D disconnected in"}));
  s.f.Step();
  EXPECT_FALSE(s.level->lines[0] || s.level->lines[1] || s.level->lines[2]);
  EXPECT_TRUE(s.level->lines[3]);
}

TEST(TowerBase, ClearAllIncomingLinesLeavesTheOutgoingOnes) {
  Star s;
  s.f.tower("A").ClearAllLines(false);
  EXPECT_TRUE(s.f.tower("A").linesIn.empty());
  EXPECT_EQ(s.f.tower("A").linesOut.size(), 3u);
  EXPECT_TRUE(s.f.tower("E").linesOut.empty());
  EXPECT_EQ(s.Count("E switch off out"), 1);
  EXPECT_EQ(s.Count("A switch off out"), 0);  // losing an incoming line never stops a station
}

TEST(TowerBase, ProductionStopsOnlyWithTheLastOutgoingLine) {
  Star s;
  Tower& a = s.f.tower("A");
  a.StartRoutine(a.SpawnLoop());
  ASSERT_TRUE(a.isSpawning);
  Line* first = a.linesOut[0].get();
  first->Delete(false, false);
  first->Delete(false, false);  // again within the frame: it is already going, nobody is told twice
  EXPECT_EQ(s.Count("B disconnected in"), 1);
  EXPECT_TRUE(a.isSpawning);
  EXPECT_EQ(a.linesOut.size(), 2u);
  a.ClearLine(true, 0);
  EXPECT_TRUE(a.isSpawning);
  a.ClearLine(true, 0);
  EXPECT_FALSE(a.isSpawning);
  EXPECT_EQ(s.Count("A switch off out"), 1);
  a.ClearLine(true, 5);  // out of range: reported and ignored
}

TEST(TowerBase, ArrivingCookSwitchesOnAndPulses) {
  BoardFixture f;
  f.Build({{"A", NT::Ingredient, {0, 0, 0}}});
  Tower& a = f.tower("A");
  ASSERT_FALSE(a.active);
  engine::GameObject* cookObject = f.scene.CreateObject("Cook");
  Cook* cook = cookObject->AddComponent<Cook>();
  cook->nodeIndex = 1;

  a.ReceiveCook(cook);
  EXPECT_TRUE(a.active);
  EXPECT_EQ(a.cookIndex, 1);
  f.Step(4);
  const float mid = a.transform().localScale().x;
  EXPECT_GT(mid, 1.05f);
  // A second cook ends the running bump at once and starts a new one.
  a.ReceiveCook(cook);
  EXPECT_FLOAT_EQ(a.transform().localScale().x, 1.0f);
  f.Step(3);
  EXPECT_GT(a.transform().localScale().x, 1.05f);
  f.Step(20);
  EXPECT_FLOAT_EQ(a.transform().localScale().x, 1.0f);
}

TEST(LineColour, ColourAndDashesFollowBothFlagsAtEachBlockedCall) {
  BoardFixture f;
  Level& level = f.Build({{"A", NT::Cook, {0, 0, 0}}});
  f.Press(f.At("A"));
  f.Step();
  Line& line = *level.currentLine;
  struct Case {
    bool cantConnect, blocked;
    glm::vec4 colour;
  };
  for (const Case& c : {Case{true, false, BoardFixture::kBlocked}, Case{false, true, BoardFixture::kBlocked},
                        Case{false, false, BoardFixture::kUnblocked}, Case{true, true, BoardFixture::kBlocked}}) {
    line.cantConnect = c.cantConnect;
    line.Blocked(c.blocked);
    EXPECT_EQ(line.pathGenerator->color, c.colour) << c.cantConnect << c.blocked;
    // Refused lines differ by shape too, not by colour alone.
    EXPECT_EQ(line.pathGenerator->dashed, c.colour == BoardFixture::kBlocked) << c.cantConnect << c.blocked;
  }
  line.SwitchCantConnect(false);
  EXPECT_EQ(line.pathGenerator->color, BoardFixture::kBlocked);  // only the next Blocked recolours
  line.Blocked(false);
  EXPECT_EQ(line.pathGenerator->color, BoardFixture::kUnblocked);
}

}  // namespace

namespace {

TEST(LevelTesterHarness, PlaysFreshCopiesOfTheBoardUnderTest) {
  BoardFixture f;
  const nlohmann::json tester = {{"name", "Tester"},
                                 {"components", nlohmann::json::array({{{"type", "LevelTester"}}})},
                                 {"children", nlohmann::json::array({BoardFixture::BoardJson({{"A", NT::Cook, {0, 0, 0}}})})}};
  engine::DataErrors errors;
  engine::GameObject* root = engine::TemplateLibrary::Get().InstantiateJson(f.scene, tester, "tester", nullptr, errors);
  ASSERT_NE(root, nullptr);
  LevelTester* harness = root->GetComponent<LevelTester>();
  ASSERT_EQ(LevelTester::current.get(), harness);
  engine::GameObject* original = &root->transform().GetChild(0).gameObject();
  EXPECT_FALSE(original->activeSelf());  // the board under test waits
  EXPECT_FALSE(Level::current);

  Game::state = GameState::pause;
  harness->InstantiateChildLevel();
  EXPECT_EQ(harness->currentLevel.get(), original);
  ASSERT_TRUE(harness->spareLevel);
  EXPECT_FALSE(harness->spareLevel->activeSelf());
  EXPECT_EQ(Level::current.get(), original->GetComponent<Level>());
  EXPECT_EQ(Game::currentLevel.get(), original->GetComponent<Level>());
  EXPECT_TRUE(Game::useSceneLevel);
  EXPECT_EQ(Game::state, GameState::play);
  f.Step();
  EXPECT_EQ(original->GetComponent<Level>()->nodes.size(), 1u);

  // A restart throws the played board away and plays a new copy of the untouched spare.
  harness->InstantiateChildLevel();
  f.Step();
  EXPECT_EQ(root->transform().childCount(), 2);  // the spare and the new board
  engine::GameObject* second = harness->currentLevel.get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, harness->spareLevel.get());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(second->GetComponent<Level>()->nodes.size(), 1u);
  Game::useSceneLevel = false;
  Game::currentLevel.reset();
}

}  // namespace

namespace {

// The game creates the next board and destroys the old one in the same frame: the new board
// must aim with its own camera, not the old board's (gone a frame later).
TEST(BoardSetup, NextBoardUsesItsOwnCamera) {
  BoardFixture f;
  Level& first = f.Build({{"A", NT::Cook, {-3, 0, 0}}});
  nlohmann::json next = BoardFixture::BoardJson({{"B", NT::Cook, {-3, 0, 0}}, {"C", NT::Ingredient, {3, 0, 0}}});
  next["name"] = "Next";
  next["children"][0]["children"][0]["position"] = nlohmann::json::array({2, 12, -7});
  engine::DataErrors errors;
  engine::GameObject* root = engine::TemplateLibrary::Get().InstantiateJson(f.scene, next, "next", nullptr, errors);
  ASSERT_NE(root, nullptr);
  engine::Destroy(&first.gameObject());
  Level* level = root->GetComponent<Level>();
  EXPECT_EQ(Level::current.get(), level);
  level->mainCamera->transform().LookAt(glm::vec3(0.0f));
  f.Step();
  f.level = level;
  f.Drag(f.At("B"), f.At("C"));
  EXPECT_EQ(f.tower("C").linesIn.size(), 1u);
}

}  // namespace

namespace {

// Start power reaches cook stations always and ingredient stations only when they start active.
struct PowerCase {
  NodeType type;
  bool startActive;
  int startPower;
  int power;
};

// "Ingredient_active_power4_gives4": the case as its test name and in failure messages.
std::string NameOf(const PowerCase& c) {
  return std::string(NodeTypeName(c.type)) + (c.startActive ? "_active" : "_inactive") + "_power" +
         std::to_string(c.startPower) + "_gives" + std::to_string(c.power);
}
void PrintTo(const PowerCase& c, std::ostream* out) { *out << NameOf(c); }

class StartPower : public ::testing::TestWithParam<PowerCase> {};

TEST_P(StartPower, WrittenBeforeTheStationIsSet) {
  const PowerCase c = GetParam();
  BoardFixture f;
  NodeSpec spec{"N", c.type, {0, 0, 0}, 2};
  spec.startActive = c.startActive;
  spec.startPower = c.startPower;
  f.Build({spec});
  Tower& t = f.tower("N");
  const int power = c.type == NT::Cook ? dynamic_cast<CookTower&>(t).power : dynamic_cast<IngredientTower&>(t).power;
  EXPECT_EQ(power, c.power);
  EXPECT_EQ(t.active, c.startActive);
}

INSTANTIATE_TEST_SUITE_P(Table, StartPower,
                         ::testing::Values(PowerCase{NT::Ingredient, false, 4, 9}, PowerCase{NT::Ingredient, true, 4, 4},
                                           PowerCase{NT::Cook, false, 0, 0}, PowerCase{NT::Cook, true, 0, 0},
                                           PowerCase{NT::Cook, false, 3, 3}),
                         [](const ::testing::TestParamInfo<PowerCase>& info) { return NameOf(info.param); });

}  // namespace

namespace {

// A board's time limit and patience are checked like its other values: a time limit of none (0)
// or up to an hour, customers' patience a tenth to ten times each dish's wait.
TEST(BoardChecks, TimeLimitIsNoneOrUpToAnHourAndPatienceATenthToTenTimes) {
  struct Case {
    const char* field;
    float value;
    bool fault;
  };
  for (const Case c : {Case{"timeLimit", 0.0f, false}, Case{"timeLimit", 45.0f, false}, Case{"timeLimit", 3600.0f, false},
                       Case{"timeLimit", -1.0f, true}, Case{"timeLimit", 3601.0f, true}, Case{"patienceScale", 0.6f, false},
                       Case{"patienceScale", 10.0f, false}, Case{"patienceScale", 0.05f, true},
                       Case{"patienceScale", 10.5f, true}}) {
    SCOPED_TRACE(std::string(c.field) + "=" + std::to_string(c.value));
    BoardFixture f;
    const nlohmann::json board = BoardFixture::BoardJson({{"A", NT::Cook, {0, 0, 0}}, {"T", NT::Table, {0, 0, 4}, 0, true}},
                                                         {{"customerCount", 1}, {"possibleOrderIndexes", {0}}, {c.field, c.value}});
    engine::DataErrors errors;
    f.scene.BeginConstruction();  // built, not woken: what the checker reads
    engine::GameObject* root = engine::TemplateLibrary::Get().InstantiateJson(f.scene, board, "board", nullptr, errors);
    f.scene.EndConstruction(nullptr);
    ASSERT_NE(root, nullptr);
    board::CheckBoard(*root, Game::properties.get(), "board", errors);
    bool fault = false;
    for (const std::string& line : errors.lines()) fault = fault || line.find(std::string(".") + c.field) != std::string::npos;
    EXPECT_EQ(fault, c.fault);
  }
}

}  // namespace

namespace {

// The puzzle fields are checked like the others, each fault naming its field.
TEST(BoardChecks, PuzzleFieldsNameTheirFaults) {
  using nlohmann::json;
  struct Case {
    const char* name;
    json fields;          // on top of two customers drawing dish 0
    const char* fault;    // the field path's end that must be named, or "" for none
  };
  const Case cases[] = {
      {"none", json::object(), ""},
      {"fixed fits", {{"fixedOrders", {0, 0}}}, ""},
      {"fixed too short", {{"fixedOrders", {0}}}, ".fixedOrders"},
      {"fixed bad dish", {{"fixedOrders", {0, 99}}}, ".fixedOrders[1]"},
      {"fixed needs no draw list", {{"fixedOrders", {0, 0}}, {"possibleOrderIndexes", json::array()}}, ""},
      {"prep", {{"prepTime", 3.0}}, ""},
      {"prep negative", {{"prepTime", -1.0}}, ".prepTime"},
      {"prep too long", {{"prepTime", 61.0}}, ".prepTime"},
      {"waves", {{"orderWaves", {{{"atCustomer", 1}, {"possibleOrderIndexes", {0}}}}}}, ""},
      {"wave past the customers", {{"orderWaves", {{{"atCustomer", 2}, {"possibleOrderIndexes", {0}}}}}}, ".orderWaves[0].atCustomer"},
      {"waves out of order",
       {{"orderWaves", {{{"atCustomer", 1}, {"possibleOrderIndexes", {0}}}, {{"atCustomer", 1}, {"possibleOrderIndexes", {0}}}}}},
       ".orderWaves[1].atCustomer"},
      {"wave empty", {{"orderWaves", {{{"atCustomer", 1}, {"possibleOrderIndexes", json::array()}}}}}, ".orderWaves[0].possibleOrderIndexes"},
      {"wave bad dish", {{"orderWaves", {{{"atCustomer", 1}, {"possibleOrderIndexes", {7}}}}}}, ".orderWaves[0].possibleOrderIndexes[0]"},
      {"waves with a fixed list",
       {{"fixedOrders", {0, 0}}, {"orderWaves", {{{"atCustomer", 1}, {"possibleOrderIndexes", {0}}}}}}, ".orderWaves"},
      {"wave from the first customer covers the draws",
       {{"possibleOrderIndexes", json::array()}, {"orderWaves", {{{"atCustomer", 0}, {"possibleOrderIndexes", {0}}}}}}, ""},
      {"par", {{"linePar", 6}}, ""},
      {"par negative", {{"linePar", -1}}, ".linePar"},
      {"idea", {{"idea", "shared-tool+reroute"}}, ""},
      {"idea unknown", {{"idea", "shared-tool+speed"}}, ".idea"},
      {"idea empty part", {{"idea", "lesson+"}}, ".idea"},
      {"lesson pair", {{"tutorialNodes", {{{"startNode", "@A"}, {"endNode", "@T"}}}}}, ".tutorialNodes"},
      {"lesson pair without an end", {{"tutorialNodes", {{{"startNode", "@A"}}}}}, ".tutorialNodes[0].endNode"},
      {"lesson cut", {{"tutorialNodes", {{{"deleteLineIndex", 0}}}}}, ".tutorialNodes"},
  };
  // The Level's faults only (the fixture board has no queue points).
  auto levelFaults = [](const json& extra) {
    BoardFixture f;
    Properties withADish = *Game::properties;
    withADish.nodes.foods.resize(1);
    json fields = {{"customerCount", 2}, {"possibleOrderIndexes", {0}}};
    fields.update(extra);
    const json board = BoardFixture::BoardJson({{"A", NT::Cook, {0, 0, 0}}, {"T", NT::Table, {0, 0, 4}, 0, true}}, fields);
    engine::DataErrors errors;
    f.scene.BeginConstruction();
    engine::GameObject* root = engine::TemplateLibrary::Get().InstantiateJson(f.scene, board, "board", nullptr, errors);
    f.scene.EndConstruction(nullptr);
    EXPECT_NE(root, nullptr);
    if (root) board::CheckBoard(*root, &withADish, "board", errors);
    std::string all;
    for (const std::string& line : errors.lines())
      if (line.find(".Level.") != std::string::npos) all += line + "\n";
    return all;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string all = levelFaults(c.fields);
    if (std::string(c.fault).empty()) {
      EXPECT_EQ(all, "");
    } else {
      EXPECT_NE(all.find(std::string("Level") + c.fault + ":"), std::string::npos) << all;
    }
  }
}

}  // namespace
