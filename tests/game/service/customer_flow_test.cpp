// The customer side of the board: spawning and dishes, seating and the queue, refilling seats,
// patience, hearts and the win.
#include "engine/ui/image.h"
#include "engine/world/nav_components.h"
#include "service_fixture.h"

namespace service_test {
namespace {

// Follows customers from spawning to the win or the loss on boards built by the fixture. A test
// fills Options, calls MakeBoard, adds tables before the first Step, then steps until customers
// sit and either serves them or lets their patience run out. Results are read from the level: who
// is in line, who is at a table, how many hearts remain and how far the spawn index has moved.
// SpawnCase feeds the table-driven spawn test.
struct SpawnCase {
  int customerCount;
  std::vector<int> forced;
  std::vector<int> expectedDishes;  // of the queue plus the tables, in spawn order
};

// "Customers3_forced1_0": the case as its test name and in failure messages.
std::string NameOf(const SpawnCase& c) {
  std::string name = "Customers" + std::to_string(c.customerCount) + "_forced";
  // An empty list gets a word of its own, so its test name does not end in a bare "_forced".
  if (c.forced.empty()) name += "None";
  for (size_t i = 0; i < c.forced.size(); ++i) name += (i ? "_" : "") + std::to_string(c.forced[i]);
  return name;
}
// GoogleTest finds this overload by argument lookup, so it must stay in the namespace of
// SpawnCase.
void PrintTo(const SpawnCase& c, std::ostream* out) { *out << NameOf(c); }

class SpawnTest : public ServiceTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnTest, ForcedDishesFirstThenDrawnOnes) {
  const SpawnCase& c = GetParam();
  Options o;
  o.customerCount = c.customerCount;
  o.forced = c.forced;
  // With a single dish to draw from, the random part has one outcome: each drawn customer orders
  // dish 2.
  o.possible = {2};
  MakeBoard(o);
  Step();
  std::vector<int> dishes = Dishes(level->customersAtTable);
  for (int d : Dishes(level->customersInLine)) dishes.push_back(d);
  EXPECT_EQ(dishes, c.expectedDishes);
  // The index counts spawned customers, not forced dishes used: three customers with two forced
  // dishes leave it at 3.
  EXPECT_EQ(level->currentForcedIndex, c.customerCount);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnTest,
                         ::testing::Values(SpawnCase{0, {1}, {}}, SpawnCase{2, {}, {2, 2}},
                                           SpawnCase{3, {1, 0}, {1, 0, 2}}, SpawnCase{2, {1, 0, 1}, {1, 0}}),
                         [](const ::testing::TestParamInfo<SpawnCase>& info) { return NameOf(info.param); });

TEST_F(ServiceTest, NoCustomersMeansTheBoardIsNeverWon) {
  MakeBoard({});
  AddTable(2);
  // Zero served out of zero wanted must not count as a win, however long the board runs.
  Run(3.0f);
  EXPECT_TRUE(level->customersInLine.empty());
  EXPECT_EQ(Game::state, GameState::play);
}

TEST_F(ServiceTest, ForcedDishesBeyondTheCountGoToReplacements) {
  Options o;
  o.customerCount = 1;
  // The only starting customer takes dish 1 and gives up after 0.3 s; the replacement takes the
  // next entry, dish 2, and its 30 s keep it seated for the checks.
  o.forced = {1, 2};
  o.waitTimes = {30.0f, 0.3f, 30.0f};
  MakeBoard(o);
  AddTable(1);
  RunUntilSeated();
  Run(1.0f);  // patience over: heart lost, replacement queued and seated
  EXPECT_EQ(level->currentHeartsCount, 2);
  ASSERT_EQ(level->customersAtTable.size(), 1u);
  EXPECT_EQ(level->customersAtTable[0]->foodIndex, 2);
}

TEST_F(ServiceTest, MoreCustomersThanSeatsSeatOnePerIntervalAndTheRestMoveUp) {
  Options o;
  o.customerCount = 3;
  MakeBoard(o);
  AddTable(2);
  Step();  // the seating routine's first step runs at once
  EXPECT_EQ(level->customersAtTable.size(), 1u);
  EXPECT_EQ(level->customersInLine.size(), 2u);
  // One default seat gap of 0.5 s, enough for the second seat to be given out.
  Run(0.5f);
  EXPECT_EQ(level->customersAtTable.size(), 2u);
  ASSERT_EQ(level->customersInLine.size(), 1u);
  Run(0.6f);  // no seat left: the queue moves up, front first
  auto* agent = level->customersInLine[0]->gameObject().GetComponent<engine::NavMeshAgent>();
  // The fixture puts the start of the line at x 10, z -10, and the front customer must head for
  // exactly that point.
  EXPECT_NEAR(agent->destination().x, 10.0f, 1e-4f);
  EXPECT_NEAR(agent->destination().z, -10.0f, 1e-4f);
}

TEST_F(ServiceTest, ServedSeatRefillsAfterTheStandUpLostPatienceSeatOneFrameLater) {
  Options o;
  o.customerCount = 2;
  o.forced = {0, 1};
  o.waitTimes = {30.0f, 0.5f, 30.0f};
  MakeBoard(o);
  TableTower* table = AddTable(1);
  RunUntilSeated();
  Run(0.6f);  // the first seating routine has found no seat and ended
  table->ReceiveFood(&Game::properties->nodes.foods[0]);
  // The two runs bracket the stand-up: at 0.9 s after serving the seat is still taken, at 1.1 s
  // the next customer has left the line.
  Run(0.9f);
  EXPECT_EQ(level->customersInLine.size(), 1u) << "still paying: the seat stays empty";
  Run(0.2f);
  EXPECT_TRUE(level->customersInLine.empty());
  EXPECT_EQ(level->completedCustomersCount, 1);

  RunUntilSeated();  // the dish-1 customer, who runs out of patience
  Customer* impatient = level->customersAtTable.back().get();
  while (!impatient->isLeaving) Step();
  EXPECT_EQ(level->customersInLine.size(), 1u) << "the replacement waits for the seat";
  // The seat is free in the frame the customer starts leaving, but it is filled one frame later,
  // so both states are checked around a single Step.
  EXPECT_FALSE(table->seats[0]->full);
  Step();
  EXPECT_TRUE(level->customersInLine.empty());
  EXPECT_TRUE(table->seats[0]->full);
}

TEST_F(ServiceTest, TheDishGoesToTheLeastPatientAndTheTableServesItsEarlierSeat) {
  Options o;
  o.customerCount = 2;
  o.forced = {0, 0};
  // Seating the two 0.3 s apart makes the first one's patience run down earlier, which gives the
  // level a clear least patient customer.
  o.seatGap = 0.3f;
  MakeBoard(o);
  TableTower* table = AddTable(2);
  RunUntilSeated(2);
  ASSERT_EQ(level->customersAtTable.size(), 2u);
  Customer* first = level->customersAtTable[0].get();
  Customer* second = level->customersAtTable[1].get();
  EXPECT_LT(first->remainingTime, second->remainingTime);
  EXPECT_EQ(level->GetAvailableTableForFood(0), first);
  EXPECT_EQ(level->GetAvailableTableForFood(1), nullptr);

  // Make the later seat the less patient one: the table still serves its earlier seat.
  second->totalTime = 2.0f;
  // The frame lets the remaining time follow the shortened total, 2 s instead of 30.
  Step();
  EXPECT_EQ(level->GetAvailableTableForFood(0), second);
  // Two separate choices meet here: the level picks the customer by patience, while the table
  // hands the dish to its earlier seat, so the customer served is not the one the level named.
  table->ReceiveFood(&Game::properties->nodes.foods[0]);
  EXPECT_TRUE(first->isLeaving);
  EXPECT_FALSE(second->isLeaving);
  EXPECT_EQ(table->receiveCounter, 1);
}

TEST_F(ServiceTest, LastHeartLostOneShortOfTheGoalLosesButStillQueuesAReplacement) {
  Options o;
  o.customerCount = 1;
  o.hearts = 1;
  o.waitTimes = {0.3f};
  MakeBoard(o);
  AddTable(1);
  RunUntilSeated();
  Run(0.5f);
  EXPECT_EQ(level->currentHeartsCount, 0);
  EXPECT_EQ(Game::state, GameState::pause);
  // One spawn at the start and one replacement: the replacement is counted even though the last
  // heart is gone and the game has stopped.
  EXPECT_EQ(level->currentForcedIndex, 2);
}

TEST_F(ServiceTest, AServedCustomerLeavingPastItsPatienceLosesNoHeartAndWins) {
  Options o;
  o.customerCount = 1;
  // Patience of 0.6 s ends during the stand-up, which is still going 0.9 s after serving, so a
  // served customer's patience must no longer cost a heart.
  o.waitTimes = {0.6f};
  MakeBoard(o);
  TableTower* table = AddTable(1);
  RunUntilSeated();
  table->ReceiveFood(&Game::properties->nodes.foods[0]);
  Run(0.9f);
  EXPECT_EQ(Game::state, GameState::play) << "the win waits for the stand-up";
  Run(2.0f);
  EXPECT_EQ(level->currentHeartsCount, 3);
  EXPECT_EQ(level->currentForcedIndex, 1) << "no replacement";
  EXPECT_EQ(Game::state, GameState::pause);
}

TEST(CustomerPatience, BarColoursAtTheQuarterMarks) {
  Customer c;
  struct Case {
    float t;
    glm::vec4 expected;
  };
  // Between marks the colours blend linearly: 0.125 is halfway from 0 to 0.25, so it gives the
  // mean of green and yellow. Past 0.75 the bar stays red.
  const Case cases[] = {{0.0f, c.green}, {0.25f, c.yellow}, {0.5f, c.orange}, {0.75f, c.red}, {0.9f, c.red},
                        {0.125f, (c.green + c.yellow) * 0.5f}};
  for (const Case& k : cases) {
    const glm::vec4 got = c.PatienceColor(k.t);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], k.expected[i], 1e-5f) << "t=" << k.t << " channel " << i;
  }
}

TEST_F(ServiceTest, AlarmShowsOnTheFirstFrameWhenPatienceEqualsTheThreshold) {
  Options o;
  o.customerCount = 2;
  o.forced = {0, 1};
  // Dish 0 has exactly the 5 s threshold as its whole patience, so its alarm has no time to wait
  // for; dish 1 would need 3 s of waiting to reach it.
  o.waitTimes = {5.0f, 8.0f};
  o.alarmSeconds = 5.0f;
  // A gap of one frame keeps the second customer close behind, so the check comes well before
  // those 3 s are over.
  o.seatGap = 0.05f;
  MakeBoard(o);
  AddTable(2);
  RunUntilSeated(2);
  ASSERT_EQ(level->customersAtTable.size(), 2u);
  Customer* exact = level->customersAtTable[0].get();
  Customer* longer = level->customersAtTable[1].get();
  EXPECT_TRUE(exact->alarmImage->gameObject().activeSelf());
  EXPECT_FALSE(longer->alarmImage->gameObject().activeSelf());
}

}  // namespace
}  // namespace service_test
