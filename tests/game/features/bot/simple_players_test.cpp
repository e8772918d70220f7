// The simple players' fixed lines on small kitchens, and which of them an idea defeats.
#include "game/planner/simple_players.h"

#include <gtest/gtest.h>

#include "game/config/nodes_scriptable.h"
#include "tests/game/features/bot/two_dish_catalogue.h"

namespace {

NodesScriptable Catalogue() { return TwoDishCatalogue(); }

PlanStation S(NodeType type, int index, float x, float z = 0) {
  PlanStation s;
  s.type = type;
  s.productIndex = index;
  s.position = {x, 0, z};
  return s;
}

using Links = std::vector<std::pair<int, int>>;
Links LinksOf(const std::vector<ScriptedMove>& moves) {
  Links out;
  for (const ScriptedMove& m : moves) out.emplace_back(m.from, m.to);
  return out;
}

}  // namespace

// Cookbook order, each chain in the order the product travels; a plate per dish, and the
// nearest station of each kind whether or not a wall or a later dish needs it.
TEST(SimplePlayers, ChainOnceDrawsEachRecipeOnceInCookbookOrder) {
  // 0 cook, 1 tomato, 2 meat, 3 knife, 4 pan, 5 plate, 6 plate
  const std::vector<PlanStation> st{S(NodeType::Cook, 0, 0),      S(NodeType::Ingredient, 0, 1, 1), S(NodeType::Ingredient, 1, 1, -1),
                                    S(NodeType::Tool, 0, 2, 1),   S(NodeType::Tool, 1, 2, -1),      S(NodeType::Plate, 0, 3, 1),
                                    S(NodeType::Plate, 0, 3, -1)};
  EXPECT_EQ(LinksOf(ChainOnceMoves(Catalogue(), st, {1, 0, 1})), (Links{{0, 1}, {1, 3}, {3, 5}, {0, 2}, {2, 4}, {4, 6}}));
  // One plate: the first dish only.
  const std::vector<PlanStation> onePlate(st.begin(), st.begin() + 6);
  EXPECT_EQ(LinksOf(ChainOnceMoves(Catalogue(), onePlate, {1, 0})), (Links{{0, 1}, {1, 3}, {3, 5}}));
}

TEST(SimplePlayers, ChainOnceTakesAToolLeftFreeElseTheNearestAgain) {
  // Two salads' worth of plates, tomato once: 0 cook, 1 tomato, 2 knife (near), 3 knife (far), 4/5 plates
  NodesScriptable c = Catalogue();
  c.foods.push_back(c.foods[0]);
  c.foods[2].name = "Salad2";
  const std::vector<PlanStation> st{S(NodeType::Cook, 0, 0), S(NodeType::Ingredient, 0, 1), S(NodeType::Tool, 0, 2),
                                    S(NodeType::Tool, 0, 6), S(NodeType::Plate, 0, 3),      S(NodeType::Plate, 0, 4)};
  EXPECT_EQ(LinksOf(ChainOnceMoves(c, st, {0, 2})), (Links{{0, 1}, {1, 2}, {2, 4}, {1, 3}, {3, 5}}));
  const std::vector<PlanStation> oneKnife{st[0], st[1], st[2], st[4], st[5]};
  EXPECT_EQ(LinksOf(ChainOnceMoves(c, oneKnife, {0, 2})), (Links{{0, 1}, {1, 2}, {2, 3}, {2, 4}}));
}

TEST(SimplePlayers, NearestSendsEachStationToTheClosestItMayFeed) {
  // 0 cook, 1 meat, 2 knife (nearer, but cuts no meat), 3 pan, 4 plate, 5 knife
  const std::vector<PlanStation> st{S(NodeType::Cook, 0, 0), S(NodeType::Ingredient, 1, 1), S(NodeType::Tool, 0, 1.5f),
                                    S(NodeType::Tool, 1, 2), S(NodeType::Plate, 0, 5),      S(NodeType::Tool, 0, 2.2f)};
  EXPECT_EQ(LinksOf(NearestMoves(Catalogue(), st)), (Links{{0, 1}, {1, 3}, {2, 3}, {3, 5}, {5, 3}}));
}

TEST(SimplePlayers, AnIdeaNamesThePlayersItDefeats) {
  using P = SimplePlayer;
  struct Case {
    const char* idea;
    std::vector<P> lose;
  };
  const Case cases[] = {
      {"", {}},
      {"lesson", {}},
      {"shared-tool", {P::Nothing, P::ChainOnce, P::Nearest}},
      {"stock", {P::Nothing, P::ChainOnce}},
      {"cook-to-cook+stock", {P::Nothing, P::ChainOnce, P::OneCook}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayersThatMustLose(c.idea), c.lose) << c.idea;
}
