// The cook pool: growth, hand-out order, cooks lost with a board, and lines deleted under cooks.
#include "game/stations/cook_tower.h"
#include "game/stations/ingredient_tower.h"
#include "tests/game/stations/kitchen_fixture.h"

namespace {

using kitchen::Kitchen;
using CookPoolTest = Kitchen;

TEST_F(CookPoolTest, EleventhCookGrowsThePoolAndAllReturnInListOrder) {
  ASSERT_EQ(pool->cooks().size(), 10u);
  std::vector<Cook*> out;
  // The first ten calls use up the initial pool, so the eleventh finds no idle cook and a new one
  // is appended at index 10.
  for (int i = 0; i < 11; ++i) out.push_back(pool->GetCook());
  EXPECT_EQ(pool->cooks().size(), 11u);
  EXPECT_EQ(out[10], pool->cooks()[10]);
  for (Cook* c : out) pool->ReturnCook(*c);
  EXPECT_EQ(Travelling(), 0);
  // Cook 10 was returned last, yet cook 0 is handed out first. The size stays 11, so growth is
  // kept after the cooks return.
  EXPECT_EQ(pool->GetCook(), pool->cooks()[0]);
  EXPECT_EQ(pool->GetCook(), pool->cooks()[1]);
  EXPECT_EQ(pool->cooks().size(), 11u);
}

TEST_F(CookPoolTest, CooksDestroyedWithABoardAreDropped) {
  engine::GameObject* board = scene->CreateObject("Board");
  Cook* a = pool->GetCook();
  Cook* b = pool->GetCook();
  // Only a moves under the board and dies with it, leaving 10 - 1 = 9. The next cook can be
  // neither a, which is gone, nor b, which is still out.
  a->transform().SetParent(&board->transform());
  engine::Destroy(board);
  Step();
  EXPECT_EQ(pool->cooks().size(), 9u);
  Cook* next = pool->GetCook();
  EXPECT_NE(next, a);
  EXPECT_NE(next, b);
}

TEST_F(CookPoolTest, DeletingALineUnderACookWithAProductTellsTheReceiverNothing) {
  auto* ingredient = MakeStation<IngredientTower>(0, NodeType::Ingredient, 0, true, 1);
  auto* far = MakeStation<IngredientTower>(40, NodeType::Ingredient, 1);
  Line* line = Connect(ingredient, far);
  Cook* cook = pool->GetCook();
  Product* product = MakeProduct(0, 0);
  engine::Ref<engine::GameObject> productObject(&product->gameObject());
  cook->Init(0, line, product);
  // Three steps put the cook on its way, far too few to reach a station placed at 40.
  Step(3);
  ASSERT_TRUE(cook->gameObject().activeSelf());
  line->Delete(false, false);
  Step();
  EXPECT_FALSE(cook->gameObject().activeSelf());
  EXPECT_EQ(&cook->transform().parent()->gameObject(), &pool->gameObject());
  EXPECT_FALSE(productObject);
  // These are the receiver's untouched values: deleting the line must not count as an arrival,
  // even though the cook was carrying a product.
  EXPECT_EQ(far->cookIndex, -1);
  EXPECT_EQ(far->currentCapacity, 0);
  EXPECT_TRUE(ingredient->linesOut.empty());
}

TEST_F(CookPoolTest, CookPassesOtherNodesAndArrivesAtTheReceiver) {
  auto* from = MakeStation<CookTower>(0, NodeType::Cook, 0, true, 0);
  // This station stands at 3, between the sender at 0 and the receiver at 6, so the cook passes
  // it. Its cookIndex must stay -1 while the receiver's becomes 0.
  auto* middle = MakeStation<IngredientTower>(3, NodeType::Ingredient, 0);
  auto* to = MakeStation<IngredientTower>(6, NodeType::Ingredient, 1);
  Line* line = Connect(from, to);
  Deliver(line);
  EXPECT_EQ(middle->cookIndex, -1);
  EXPECT_EQ(to->cookIndex, 0);
  EXPECT_EQ(to->currentCapacity, 1);
}

TEST(ProductForms, FormIndexForTool) {
  // Declared before the scene so that it is destroyed after it; the product's node points into
  // this catalogue.
  auto catalogue = kitchen::MakeCatalogue();
  engine::Scene scene;
  Product* p = scene.CreateObject("P")->AddComponent<Product>();
  p->node = &catalogue->ingredients[0];
  EXPECT_EQ(p->GetFormIndexForTool("Knife"), 1);
  EXPECT_EQ(p->GetFormIndexForTool("Pan"), 2);
  p->node = &catalogue->ingredients[1];
  // -1 means the ingredient has no form for that tool, so a result needs checking before it is
  // used as an index.
  EXPECT_EQ(p->GetFormIndexForTool("Knife"), -1);
}

}  // namespace
