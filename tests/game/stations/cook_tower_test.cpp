// The cook station: sending loop, power and stages, "MAX", several outgoing lines.
#include "game/stations/cook_tower.h"
#include "game/stations/ingredient_tower.h"
#include "tests/game/stations/kitchen_fixture.h"

namespace {

using kitchen::Kitchen;
using CookTowerTest = Kitchen;

// Cook stations get cooks over a feeding line and pass cooks on over their outgoing lines. An
// arrival raises power, power selects the stage, and the stage sets the interval and whether a
// second line may be attached. The feeder mainly gives the line a start: it has power 0 and sends
// nothing itself, while Deliver takes a cook from the pool and steps until it is back.
TEST_F(CookTowerTest, PowerZeroSendsNothingUntilACookArrives) {
  auto* feeder = MakeStation<CookTower>(-3, NodeType::Cook, 0, true, 0);
  auto* station = MakeStation<CookTower>(0, NodeType::Cook, 0, false, 0);
  auto* ingredient = MakeStation<IngredientTower>(3, NodeType::Ingredient, 0);
  Line* out = Connect(station, ingredient);
  StepSeconds(3.0f);
  EXPECT_EQ(Travelling(), 0);
  EXPECT_FALSE(station->isSpawning);
  Deliver(Connect(feeder, station));
  EXPECT_EQ(station->power, 1);
  EXPECT_TRUE(station->isSpawning);
  Step(3);
  EXPECT_EQ(CooksOn(out).size(), 1u);
}

TEST_F(CookTowerTest, StagesAndIntervalsFollowPower) {
  // maxPower 6, three stages: stage 1 from power 2, stage 2 from power 4; 2 s -> 1.6 s -> 1.28 s.
  struct Case {
    int power;
    int stage;
    float rate;
    bool canAddSecondLine;
  };
  // The order matters: each case delivers one more cook to the same station, so powers must start
  // at 1 and rise by one. Each stage multiplies the interval by 0.8.
  const Case cases[] = {{1, 0, 2.0f, false}, {2, 1, 1.6f, true},  {3, 1, 1.6f, true},
                        {4, 2, 1.28f, true}, {5, 2, 1.28f, true}, {6, 2, 1.28f, true}};
  auto* feeder = MakeStation<CookTower>(-3, NodeType::Cook, 0, true, 0);
  auto* station = MakeStation<CookTower>(0, NodeType::Cook, 0, false, 0, 3);
  auto* ingredient = MakeStation<IngredientTower>(3, NodeType::Ingredient, 0);
  Line* feed = Connect(feeder, station);
  Connect(station, ingredient);
  for (const Case& c : cases) {
    Deliver(feed);
    SCOPED_TRACE(c.power);
    EXPECT_EQ(station->power, c.power);
    EXPECT_EQ(station->stage(), c.stage);
    EXPECT_FLOAT_EQ(station->currentSpawnRate, c.rate);
    EXPECT_EQ(station->CheckCanAddLineOut(), c.canAddSecondLine);
    // Stage objects add up: at stage 1, objects 0 and 1 are on and object 2 is off.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(station->stages[static_cast<size_t>(k)]->activeSelf(), k <= c.stage);
  }
  EXPECT_EQ(station->powerText->text, "MAX");
  // A seventh cook still arrives, but power stays at its maximum of 6.
  Deliver(feed);
  EXPECT_EQ(station->power, 6);
}

TEST_F(CookTowerTest, StartPowerAtMaxShowsTheNumberUntilTheFirstCook) {
  auto* feeder = MakeStation<CookTower>(-3, NodeType::Cook, 0, true, 0);
  auto* station = MakeStation<CookTower>(0, NodeType::Cook, 0, true, 6, 3);
  // Set writes the plain number even at the maximum; the text changes to "MAX" on an arrival.
  EXPECT_EQ(station->powerText->text, "6");
  EXPECT_FLOAT_EQ(station->currentSpawnRate, 2.0f * 0.8f * 0.8f);
  Deliver(Connect(feeder, station));
  EXPECT_EQ(station->powerText->text, "MAX");
}

TEST_F(CookTowerTest, TwoLinesSendTwoCooksPerPassInAttachOrder) {
  // Power 2 of 6 with three stages gives stage 1, the first that allows two lines.
  auto* station = MakeStation<CookTower>(0, NodeType::Cook, 0, true, 2, 3);
  auto* a = MakeStation<IngredientTower>(20, NodeType::Ingredient, 0);
  auto* b = MakeStation<IngredientTower>(-20, NodeType::Ingredient, 1);
  Line* first = Connect(station, a);
  Line* second = Connect(station, b);
  Step(3);
  ASSERT_EQ(CooksOn(first).size(), 1u);
  ASSERT_EQ(CooksOn(second).size(), 1u);
  // The cook for the first line was handed out first.
  EXPECT_EQ(CooksOn(first)[0], pool->cooks()[0]);
  EXPECT_EQ(CooksOn(second)[0], pool->cooks()[1]);
  // Losing one line keeps the loop; its icon state follows (one line in use).
  second->Delete(false, false);
  Step();
  EXPECT_TRUE(station->isSpawning);
  first->Delete(false, false);
  Step();
  EXPECT_FALSE(station->isSpawning);
}

}  // namespace
