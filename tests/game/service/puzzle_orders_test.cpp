// The board fields a puzzle adds to the customer side: a fixed order list, waves of possible
// dishes, and a moment to look before the first guest in which nobody is seated and the clock
// stands.
#include "game/service/game_timer.h"
#include "service_fixture.h"

namespace service_test {
namespace {

struct OrderCase {
  const char* name;
  int customerCount;
  std::vector<int> forced, possible, fixed;
  std::vector<OrderWave> waves;
  std::vector<int> expected;  // dishes in spawn order
};
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class OrderTest : public ServiceTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderTest, EachCustomerOrdersTheDishItsBoardNames) {
  const OrderCase& c = GetParam();
  Options o;
  o.customerCount = c.customerCount;
  o.forced = c.forced;
  o.possible = c.possible;
  MakeBoard(o);
  level->fixedOrders = c.fixed;
  level->orderWaves = c.waves;
  Step();
  std::vector<int> dishes = Dishes(level->customersAtTable);
  for (int d : Dishes(level->customersInLine)) dishes.push_back(d);
  EXPECT_EQ(dishes, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrderTest,
    ::testing::Values(OrderCase{"FixedReplacesForcedAndDrawn", 4, {1}, {0}, {2, 2, 1, 0}, {}, {2, 2, 1, 0}},
                      OrderCase{"WavesChangeTheDrawnDish", 5, {}, {0}, {}, {{2, {1}}, {4, {2}}}, {0, 0, 1, 1, 2}},
                      OrderCase{"ForcedFirstThenTheWaveInForce", 3, {2}, {0}, {}, {{1, {1}}}, {2, 1, 1}},
                      OrderCase{"AWaveFromTheFirstCustomer", 2, {}, {}, {}, {{0, {2}}}, {2, 2}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Past a fixed list, the guest who replaces one lost unserved asks for the same dish; with a
// forced list the replacement goes on as before (the next forced dish, then the draws).
TEST_F(ServiceTest, AReplacementGuestOfAFixedListOrdersTheLostGuestsDish) {
  Options o;
  o.customerCount = 1;
  o.possible = {};
  o.waitTimes = {30.0f, 30.0f, 0.3f};
  MakeBoard(o);
  AddTable(1);
  level->fixedOrders = {2};
  RunUntilSeated();
  for (int i = 0; i < 40 && level->currentHeartsCount == 3; ++i) Step();  // patience over: a heart lost
  EXPECT_EQ(level->currentHeartsCount, 2);
  std::vector<int> waiting;  // the replacement, in line or walking to the seat
  for (const auto& c : level->customersInLine)
    if (c) waiting.push_back(c->foodIndex);
  for (const auto& c : level->customersAtTable)
    if (c && !c->isLeaving) waiting.push_back(c->foodIndex);
  EXPECT_EQ(waiting, (std::vector<int>{2}));
}

TEST_F(ServiceTest, NobodyIsSeatedAndTheClockStandsWhileTheBoardPrepares) {
  Options o;
  o.customerCount = 1;
  MakeBoard(o);
  AddTable(1);
  level->prepTime = 2.0f;
  level->timeLimit = 30.0f;
  auto* timer = scene->CreateObject("Timer")->AddComponent<GameTimer>();
  Step();
  timer->StartLevelClock();
  Run(1.9f);
  EXPECT_TRUE(level->Preparing());
  EXPECT_TRUE(level->customersAtTable.empty());
  EXPECT_FLOAT_EQ(timer->timer, 30.0f);
  Run(0.2f);
  EXPECT_FALSE(level->Preparing());
  RunUntilSeated();
  EXPECT_LT(timer->timer, 30.0f);
  EXPECT_GT(timer->timer, 28.0f);
}

TEST_F(ServiceTest, NoPreparationSeatsTheFirstGuestInTheFirstFrame) {
  Options o;
  o.customerCount = 1;
  MakeBoard(o);
  AddTable(1);
  Step();
  EXPECT_FALSE(level->Preparing());
  EXPECT_EQ(level->customersAtTable.size(), 1u);
}

}  // namespace
}  // namespace service_test
