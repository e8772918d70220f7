// The planner on small hand-made kitchens: chains, line limits, obstacles and plate adoption.
#include "game/model/board_plan.h"

#include <gtest/gtest.h>

#include "game/config/nodes_scriptable.h"
#include "tests/game/features/bot/two_dish_catalogue.h"

namespace {

// Tomato (raw, Knife-cut), Meat (raw, Pan-fried); dishes: 0 Salad = cut tomato,
// 1 Steak = fried meat, 2 Mix = fried meat + cut tomato (its meat makes a plate adopt Steak).
NodesScriptable Catalogue() {
  NodesScriptable c = TwoDishCatalogue();
  c.foods.resize(3);
  c.foods[2].name = "Mix";
  c.foods[2].foodIngredients = {{1, 1}, {0, 1}};
  return c;
}

PlanStation S(NodeType type, int index, float x, int outLimit = 1) {
  PlanStation s;
  s.type = type;
  s.productIndex = index;
  s.position = {x, 0, 0};
  s.outLimit = outLimit;
  s.name = std::to_string(static_cast<int>(type)) + "/" + std::to_string(index) + "@" + std::to_string(x);
  return s;
}

const ClearPath kOpen = [](int, int) { return true; };

}  // namespace

TEST(BoardPlan, BuildsTheChainOfADishFromPlateBackToCook) {
  // 0 cook, 1 tomato, 2 knife, 3 plate
  const std::vector<PlanStation> st{S(NodeType::Cook, 0, 0), S(NodeType::Ingredient, 0, 1), S(NodeType::Tool, 0, 2),
                                    S(NodeType::Plate, 0, 3, 0)};
  const BoardPlan plan = PlanBoard(Catalogue(), st, {0}, kOpen);
  ASSERT_TRUE(plan.problems.empty()) << plan.problems[0];
  const std::vector<PlanLink> expected{{2, 3, 0}, {1, 2, 0}, {0, 1, 0}};
  EXPECT_EQ(plan.links, expected);
  EXPECT_EQ(plan.plateFood.at(3), 0);
}

TEST(BoardPlan, RespectsLineLimitsToolKindsPlatesAndObstacles) {
  struct Case {
    const char* name;
    std::vector<PlanStation> stations;
    std::vector<int> dishes;
    ClearPath clear;
    std::vector<int> planned;
    const char* problem;  // part of the one problem expected, or "" for none
  };
  const ClearPath noCookToTomato = [](int a, int b) { return !(a == 0 && b == 1); };
  const std::vector<Case> cases{
      {"a cook with one line feeds one ingredient only",
       {S(NodeType::Cook, 0, 0), S(NodeType::Ingredient, 0, 1), S(NodeType::Ingredient, 1, 1), S(NodeType::Tool, 0, 2),
        S(NodeType::Tool, 1, 2), S(NodeType::Plate, 0, 3, 0), S(NodeType::Plate, 0, 4, 0)},
       {0, 1}, kOpen, {0}, "no cook station with a free line"},
      {"a second plate is needed for a second dish",
       {S(NodeType::Cook, 0, 0, 2), S(NodeType::Ingredient, 0, 1), S(NodeType::Ingredient, 1, 1), S(NodeType::Tool, 0, 2),
        S(NodeType::Tool, 1, 2), S(NodeType::Plate, 0, 3, 0)},
       {1, 0}, kOpen, {1}, "no free plate station"},
      {"a knife cannot stand in for a pan",
       {S(NodeType::Cook, 0, 0), S(NodeType::Ingredient, 1, 1), S(NodeType::Tool, 0, 2), S(NodeType::Plate, 0, 3, 0)},
       {1}, kOpen, {}, "no free Pan station"},
      {"an obstacle between the only cook and the ingredient",
       {S(NodeType::Cook, 0, 0), S(NodeType::Ingredient, 0, 1), S(NodeType::Tool, 0, 2), S(NodeType::Plate, 0, 3, 0)},
       {0}, noCookToTomato, {}, "can reach"},
      {"a dish whose meat makes the plate switch to Steak",
       {S(NodeType::Cook, 0, 0, 3), S(NodeType::Ingredient, 0, 1), S(NodeType::Ingredient, 1, 1), S(NodeType::Tool, 0, 2),
        S(NodeType::Tool, 1, 2), S(NodeType::Plate, 0, 3, 0)},
       {2}, kOpen, {}, "makes a plate switch to Steak"},
      {"a dish missing from the catalogue",
       {S(NodeType::Cook, 0, 0), S(NodeType::Plate, 0, 3, 0)}, {7}, kOpen, {}, "not in the catalogue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BoardPlan plan = PlanBoard(Catalogue(), c.stations, c.dishes, c.clear);
    EXPECT_EQ(plan.planned, c.planned);
    ASSERT_EQ(plan.problems.size(), 1u);
    EXPECT_NE(plan.problems[0].find(c.problem), std::string::npos) << plan.problems[0];
  }
}

TEST(BoardPlan, KeepsAPlateForTheDishItServedWhenPlanningAgain) {
  const std::vector<PlanStation> st{S(NodeType::Cook, 0, 0, 2), S(NodeType::Ingredient, 0, 1), S(NodeType::Ingredient, 1, 1),
                                    S(NodeType::Tool, 0, 2),    S(NodeType::Tool, 1, 2),        S(NodeType::Plate, 0, 3, 0),
                                    S(NodeType::Plate, 0, 3.1f, 0)};
  // Plate 6 served Salad before; Steak now comes first but must not take plate 6.
  const BoardPlan plan = PlanBoard(Catalogue(), st, {1, 0}, kOpen, {{6, 0}});
  ASSERT_TRUE(plan.problems.empty());
  EXPECT_EQ(plan.plateFood.at(6), 0);
  EXPECT_EQ(plan.plateFood.at(5), 1);
}

// A dish that lacks only a cook's line: a cook walled off from the kitchen feeds its power to a
// cook that can grow; once grown, that cook's new line serves the dish and the feeding line goes.
TEST(BoardPlan, ACookFeedsAnotherWhoseGrowthBringsTheLineADishLacks) {
  // 0 walled cook, 1 cook (one line now, two when grown), 2 tomato, 3 knife, 4 plate, 5 meat, 6 pan, 7 plate
  std::vector<PlanStation> st{S(NodeType::Cook, 0, -5),     S(NodeType::Cook, 0, 0),       S(NodeType::Ingredient, 0, 1),
                              S(NodeType::Tool, 0, 2),      S(NodeType::Plate, 0, 3, 0),   S(NodeType::Ingredient, 1, 1.2f),
                              S(NodeType::Tool, 1, 2.2f),   S(NodeType::Plate, 0, 3.2f, 0)};
  st[1].outLimitGrown = 2;
  const ClearPath walled = [](int from, int to) { return from != 0 || to == 1; };
  const BoardPlan waiting = PlanBoard(Catalogue(), st, {0, 1}, walled);
  EXPECT_EQ(waiting.planned, (std::vector<int>{0}));
  EXPECT_NE(std::find(waiting.links.begin(), waiting.links.end(), PlanLink{0, 1, 1}), waiting.links.end());
  ASSERT_EQ(waiting.problems.size(), 1u);
  EXPECT_NE(waiting.problems[0].find("waits for"), std::string::npos) << waiting.problems[0];

  st[1].outLimit = 2;  // grown
  const BoardPlan grown = PlanBoard(Catalogue(), st, {0, 1}, walled);
  EXPECT_EQ(grown.planned, (std::vector<int>{0, 1}));
  EXPECT_EQ(std::find(grown.links.begin(), grown.links.end(), PlanLink{0, 1, -1}), grown.links.end());

  st[1].outLimitGrown = 0;  // at its full power: nothing to wait for
  st[1].outLimit = 1;
  const BoardPlan stuck = PlanBoard(Catalogue(), st, {0, 1}, walled);
  EXPECT_EQ(stuck.links.size(), 3u);  // the salad's chain alone
  ASSERT_EQ(stuck.problems.size(), 1u);
  EXPECT_EQ(stuck.problems[0].find("waits for"), std::string::npos);
}
