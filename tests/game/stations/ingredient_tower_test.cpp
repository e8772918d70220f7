// The ingredient station: stock counter, draining stock over lines, the idle loop, line limits.
#include "game/stations/cook_tower.h"
#include "game/stations/ingredient_tower.h"
#include "game/stations/tool_tower.h"
#include "tests/game/stations/kitchen_fixture.h"

namespace {

using kitchen::Kitchen;
using IngredientTowerTest = Kitchen;

// Arrivals raise two numbers on an ingredient station: power, which selects the stage, and
// currentCapacity, the stock. Stock stops at its limit and is spent while an outgoing line is
// attached; without one the loop waits and keeps what is left. The tools at the far ends only
// receive, and they stand far off so that cooks are still on the line when they are counted.
TEST_F(IngredientTowerTest, FiveArrivalsWithoutLinesFillTheStockToMax) {
  auto* feeder = MakeStation<CookTower>(-3, NodeType::Cook, 0, true, 0);
  auto* station = MakeStation<IngredientTower>(0, NodeType::Ingredient, 0);
  Line* feed = Connect(feeder, station);
  // The limit here is 3: the third arrival already shows "MAX", and the last two raise power to 5
  // but leave the stock at 3.
  const char* expected[] = {"x1", "x2", "MAX", "MAX", "MAX"};
  for (const char* text : expected) {
    Deliver(feed);
    EXPECT_EQ(station->capacityText->text, text);
  }
  EXPECT_EQ(station->currentCapacity, 3);
  EXPECT_EQ(station->power, 5);
  EXPECT_TRUE(station->capacityHolder->activeSelf());
}

TEST_F(IngredientTowerTest, StockDrainsOverTwoLinesOneUnitPerInterval) {
  auto* feeder = MakeStation<CookTower>(-3, NodeType::Cook, 0, true, 0);
  auto* station = MakeStation<IngredientTower>(0, NodeType::Ingredient, 0, false, 0, 3);
  Line* feed = Connect(feeder, station);
  for (int i = 0; i < 3; ++i) Deliver(feed);  // stock 3, power 3: stage 1 allows two lines
  ASSERT_EQ(station->stage(), 1);
  auto* a = MakeStation<ToolTower>(40, NodeType::Tool, 0);
  auto* b = MakeStation<ToolTower>(-40, NodeType::Tool, 1);
  Line* la = Connect(station, a);
  Line* lb = Connect(station, b);
  // Both lines get a cook in the same pass, yet the stock falls only from 3 to 2: a pass costs one
  // unit, however many lines it serves.
  Step(2);
  EXPECT_EQ(CooksOn(la).size(), 1u);
  EXPECT_EQ(CooksOn(lb).size(), 1u);
  EXPECT_EQ(station->capacityText->text, "x2");
  ASSERT_TRUE(CooksOn(la)[0]->product);
  EXPECT_EQ(CooksOn(la)[0]->product->formIndex, 0);
  // The extra 0.1 s carries the run just past one interval, so one more pass is made.
  StepSeconds(station->currentSpawnRate + 0.1f);
  EXPECT_EQ(station->capacityText->text, "x1");
  StepSeconds(station->currentSpawnRate + 0.1f);
  EXPECT_EQ(station->currentCapacity, 0);
  EXPECT_FALSE(station->capacityHolder->activeSelf());
}

TEST_F(IngredientTowerTest, LoopIdlesWithoutLinesAndResumesWhenOneIsAttached) {
  auto* feeder = MakeStation<CookTower>(-3, NodeType::Cook, 0, true, 0);
  auto* station = MakeStation<IngredientTower>(0, NodeType::Ingredient, 0);
  auto* tool = MakeStation<ToolTower>(40, NodeType::Tool, 0);
  Line* feed = Connect(feeder, station);
  Deliver(feed);
  Deliver(feed);
  Connect(station, tool)->Delete(false, false);  // one unit leaves with that line
  Step();
  // Read after the line is gone, so the unit that left with it is not counted as a loss during the
  // idle time.
  const int left = station->currentCapacity;
  StepSeconds(5.0f);
  EXPECT_EQ(station->currentCapacity, left);
  Line* again = Connect(station, tool);
  Step(2);
  EXPECT_EQ(CooksOn(again).size(), 1u);
  EXPECT_EQ(station->currentCapacity, left - 1);
}

TEST_F(IngredientTowerTest, StageZeroTakesOneOutgoingLine) {
  auto* station = MakeStation<IngredientTower>(0, NodeType::Ingredient, 0, true, 1, 3);
  auto* a = MakeStation<ToolTower>(10, NodeType::Tool, 0);
  auto* b = MakeStation<ToolTower>(-10, NodeType::Tool, 1);
  EXPECT_TRUE(station->CheckCanAddLineOut());
  // Held as a Ref because this line is deleted below; a Ref can then be tested, where a plain
  // pointer would dangle.
  engine::Ref<Line> first = Connect(station, a);
  EXPECT_FALSE(station->CheckCanAddLineOut());
  // Attached anyway, the newer line displaces the oldest.
  Line* second = Connect(station, b);
  Step();
  ASSERT_EQ(station->linesOut.size(), 1u);
  EXPECT_EQ(station->linesOut[0].get(), second);
  EXPECT_FALSE(first);  // deleted
}

}  // namespace
