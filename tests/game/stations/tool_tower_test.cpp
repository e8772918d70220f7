// The tool station: accepted forms, batches, one outgoing line, one kind of source, the hint.
#include "game/stations/ingredient_tower.h"
#include "game/stations/plate_tower.h"
#include "game/stations/tool_tower.h"
#include "tests/game/stations/kitchen_fixture.h"

namespace {

using kitchen::Kitchen;

// A knife station is fed by a tomato station, and the tests check which products it takes and what
// happens to its lines. Each accepted product raises currentProcess and the third completes a
// batch; a refused product leaves an effect object in the scene. Ingredient and form come from
// MakeProduct, so a test can send down the tomato line what that station would not send itself.
class ToolTowerTest : public Kitchen {
 protected:
  void SetUp() override {
    Kitchen::SetUp();
    tomato = MakeStation<IngredientTower>(-4, NodeType::Ingredient, 0, true, 1);
    knife = MakeStation<ToolTower>(0, NodeType::Tool, 0);
    feed = Connect(tomato, knife);
  }
  IngredientTower* tomato = nullptr;
  ToolTower* knife = nullptr;
  Line* feed = nullptr;
};

TEST_F(ToolTowerTest, WrongProductsAreRejectedWithTheEffect) {
  struct Case {
    int ingredient, form;
  };
  const Case cases[] = {{0, 2} /* fried tomato: the knife takes raw */, {1, 0} /* no knife form for onion */};
  int effects = 0;
  for (const Case& c : cases) {
    Deliver(feed, MakeProduct(c.ingredient, c.form));
    EXPECT_EQ(knife->currentProcess, 0);
    // Earlier effects stay in the scene, so the expected total grows by one with each refusal.
    EXPECT_EQ(Effects(), ++effects);
  }
  EXPECT_EQ(hints, 2);  // level 0 is below showCookBookHintUntilLevel
  // With the limit at 0, level 0 is no longer below it: the hint count stays at 2 while the effect
  // still appears.
  properties->showCookBookHintUntilLevel = 0;
  Deliver(feed, MakeProduct(1, 0));
  EXPECT_EQ(hints, 2);
  EXPECT_EQ(Effects(), 3);
}

TEST_F(ToolTowerTest, ThreeAcceptedWithoutOutgoingLineLoseTheBatch) {
  for (int i = 0; i < 3; ++i) Deliver(feed, MakeProduct(0, 0));
  EXPECT_EQ(knife->currentProcess, 3);
  // One effect for the whole batch, not one per product. currentProcess stays at 3 until the next
  // arrival starts a new batch at 1.
  EXPECT_EQ(Effects(), 1);
  EXPECT_EQ(knife->transformationIndex, 1);
  Deliver(feed, MakeProduct(0, 0));
  EXPECT_EQ(knife->currentProcess, 1);
}

TEST_F(ToolTowerTest, ABatchSendsOneProductInTheNextForm) {
  auto* plate = MakeStation<PlateTower>(40, NodeType::Plate, 0);
  Line* out = Connect(knife, plate);
  for (int i = 0; i < 3; ++i) Deliver(feed, MakeProduct(0, 0));
  ASSERT_EQ(CooksOn(out).size(), 1u);
  Product* made = CooksOn(out)[0]->product.get();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->node, &catalogue->ingredients[0]);
  // The ingredient record stays the same; only the form moves on, from raw (0) to sliced (1).
  EXPECT_EQ(made->formIndex, 1);
}

TEST_F(ToolTowerTest, ASecondOutgoingLineReplacesTheFirst) {
  auto* a = MakeStation<PlateTower>(10, NodeType::Plate, 0);
  auto* b = MakeStation<PlateTower>(-10, NodeType::Plate, 0);
  Line* first = Connect(knife, a);
  Line* second = Connect(knife, b);
  // No frame is stepped after Connect, so the old line is detached at both ends within that call.
  ASSERT_EQ(knife->linesOut.size(), 1u);
  EXPECT_EQ(knife->linesOut[0].get(), second);
  EXPECT_TRUE(a->linesIn.empty());
  EXPECT_TRUE(first->gameObject().destroyed());
}

TEST_F(ToolTowerTest, ASourceOfAnotherRecordDisplacesTheOldLinesAndTheirCooks) {
  auto* tomato2 = MakeStation<IngredientTower>(-8, NodeType::Ingredient, 0, true, 1);
  Line* same = Connect(tomato2, knife);  // same record: both may feed
  ASSERT_EQ(knife->linesIn.size(), 2u);
  // Put on the old line by hand, to show that a cook under way is switched off together with its
  // line.
  Cook* travelling = pool->GetCook();
  travelling->Init(0, feed, MakeProduct(0, 0));
  auto* onion = MakeStation<IngredientTower>(4, NodeType::Ingredient, 1, true, 1);
  Line* other = Connect(onion, knife);
  ASSERT_EQ(knife->linesIn.size(), 1u);
  EXPECT_EQ(knife->linesIn[0].get(), other);
  EXPECT_TRUE(feed->gameObject().destroyed());
  EXPECT_TRUE(same->gameObject().destroyed());
  EXPECT_FALSE(travelling->gameObject().activeSelf());
  EXPECT_TRUE(tomato->linesOut.empty());
}

}  // namespace
