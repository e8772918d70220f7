// Tables (seats, serving, lost dishes) and the waiter's search for a customer.
#include "engine/core/log.h"
#include "game/service/food.h"
#include "game/service/waiter.h"
#include "service_fixture.h"

namespace service_test {
namespace {

// Each test builds a one-customer board, steps it until the customer is walking or seated, then
// hands over a dish and reads the counters. The table tests call ReceiveFood directly; the waiter
// tests go through GetFood and CheckTable and follow the waiter's state. The waiter fixture runs
// the base SetUp first, because the board, its table and the waiter all need the scene made there.
TEST_F(ServiceTest, TableWithoutSeatsIsNeverChosenAndLosesItsDishes) {
  Options o;
  o.customerCount = 1;
  MakeBoard(o);
  TableTower* bare = AddTable(0);
  Step();
  EXPECT_TRUE(bare->seats.empty());
  EXPECT_EQ(level->GetEmptyTable(), nullptr);
  EXPECT_EQ(level->customersInLine.size(), 1u);
  EXPECT_FALSE(bare->active);
  bare->ReceiveFood(&Game::properties->nodes.foods[0]);
  EXPECT_TRUE(bare->active) << "switched on by its first dish";
  EXPECT_EQ(bare->receiveCounter, 1);
  EXPECT_EQ(level->completedCustomersCount, 0);
}

TEST_F(ServiceTest, AReservedSeatWhoseCustomerStillWalksIsNotServed) {
  Options o;
  o.customerCount = 1;
  MakeBoard(o);
  TableTower* table = AddTable(1);
  Step();
  // Pins the moment between reserving and arriving: full is already set while customerSeated is
  // not, so a dish given now must leave the seat taken.
  ASSERT_TRUE(table->seats[0]->full);
  ASSERT_FALSE(table->seats[0]->customerSeated);
  table->ReceiveFood(&Game::properties->nodes.foods[0]);
  EXPECT_EQ(level->completedCustomersCount, 0);
  EXPECT_TRUE(table->seats[0]->full);
}

class WaiterTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    Options o;
    o.customerCount = 1;
    MakeBoard(o);
    AddTable(1);
    engine::GameObject* w = scene->CreateObject("Waiter", board);
    w->transform().SetPosition({0.0f, 0.0f, 5.0f});
    // At this speed the walk to the table and the hand-over fit into the three seconds run later.
    w->AddComponent<engine::NavMeshAgent>()->speed = 20.0f;
    waiter = w->AddComponent<Waiter>();
    waiter->meshHolder = scene->CreateObject("Mesh", w);
    waiter->Init(nullptr);
  }
  Waiter* waiter = nullptr;
};

TEST_F(WaiterTest, NoOrderShowsTheRefusalOnceThenServesTheSeatedCustomer) {
  Step();
  waiter->GetFood(&Game::properties->nodes.foods[0]);  // the customer still walks
  EXPECT_EQ(waiter->state, WaiterState::waitingForCustomer);
  EXPECT_TRUE(waiter->inNotInOrderAnimation);
  waiter->CheckTable();
  EXPECT_TRUE(waiter->inNotInOrderAnimation) << "a second search plays no second refusal";
  RunUntilSeated();
  waiter->CheckTable();  // the level's wake-up call reaches waiters through plate stations
  EXPECT_EQ(waiter->state, WaiterState::movingToTable);
  Run(3.0f);
  EXPECT_EQ(level->completedCustomersCount, 1);
  EXPECT_FALSE(waiter->currentFood);
}

TEST_F(WaiterTest, ADishWithoutIngredientsNeverSendsTheWaiter) {
  RunUntilSeated();
  // An empty ingredient list matches no order even with a customer seated, and it ends without the
  // refusal animation that a real but unwanted dish shows.
  static const FoodData blank{};
  waiter->GetFood(&blank);
  EXPECT_EQ(waiter->state, WaiterState::waitingForCustomer);
  EXPECT_FALSE(waiter->inNotInOrderAnimation);
  EXPECT_FALSE(waiter->tableToServe);
}

}  // namespace
}  // namespace service_test
