// The customer side of the board: the queue at the door, seating, the served count and the win,
// hearts and the loss, the choice of customer for a finished dish, waking waiters, and gathering
// the coins. Level's data lives in game/board/level.h; random draws go through Game::random.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "game/board/board_hooks.h"
#include "game/feedback/sound_manager.h"
#include "game/board/level.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/flow/catalogue_lookup.h"
#include "game/service/coin.h"
#include "game/service/customer.h"
#include "game/service/hud_calls.h"
#include "game/service/order_bubble_layout.h"
#include "game/service/waiter.h"
#include "engine/ui/canvas.h"
#include "game/board/elements.h"
#include "game/board/mechanics.h"
#include "game/board/node_controller.h"
#include "game/stations/plate_tower.h"
#include "game/stations/ui_food_ingredient.h"
#include "game/stations/table_tower.h"

namespace {

// Takes the board's customers from the door to the exit. SpawnCustomers fills customersInLine, the
// seating routine moves them from its front into customersAtTable while seats are free, and
// GetAvailableTableForFood picks among the seated ones for a finished dish. CustomerServed raises
// the count, while CustomerLeftTable clears the lists, tests for the win and starts the next
// seating pass. Both lists hold references that turn false once their customer is destroyed, so
// entries are purged or tested before use.
glm::vec3 WorldPositionOf(const engine::Ref<engine::GameObject>& marker) {
  return marker ? marker->transform().position() : glm::vec3(0.0f);
}

// Drops the entries whose customer has been destroyed.
void DropDestroyed(std::vector<engine::Ref<Customer>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Ref<Customer>& c) { return !c; }),
             list.end());
}

// Does nothing when the customer is not in the list, which lets CustomerLeftTable call it on both
// lists without knowing which one holds the customer.
void Remove(std::vector<engine::Ref<Customer>>& list, Customer* customer) {
  list.erase(std::remove(list.begin(), list.end(), engine::Ref<Customer>(customer)), list.end());
}

// The queue place `index` counted from the front.
glm::vec3 QueuePlace(const Level& level, int index) {
  glm::vec3 start = level.mechanics ? WorldPositionOf(level.mechanics->customerLineStartPosition) : glm::vec3(0.0f);
  return start + glm::vec3(catalogue::properties().customerLineOffsetX * static_cast<float>(index), 0.0f, 0.0f);
}

}  // namespace

void Level::SpawnCustomers() {
  // The seated customers' bubbles are kept apart and off the HUD.
  if (!gameObject().GetComponent<OrderBubbleLayout>()) gameObject().AddComponent<OrderBubbleLayout>();
  // Back to the head of forcedOrderIndexes, so the first customer spawned here takes the first
  // forced dish.
  currentForcedIndex = 0;
  for (int i = 0; i < customerCount; ++i) SpawnNewCustomer();
  service_hud::SetCustomersText(completedCustomersCount, customerCount);
}

void Level::SpawnNewCustomer(int replacing) {
  const Properties& properties = catalogue::properties();
  const glm::vec3 place = QueuePlace(*this, static_cast<int>(customersInLine.size()));
  const float turn = Game::random.Range(120.0f, 180.0f);
  const glm::vec3 own = transform().localEulerAngles();
  const glm::vec3 angles(own.x, own.y - turn, own.z);
  const std::string prefab = GetRandomCustomer();

  engine::GameObject* holder = elements && elements->customersHolder ? elements->customersHolder.get() : &gameObject();
  engine::GameObject* object = prefab.empty() ? nullptr : engine::TemplateLibrary::Get().Instantiate(scene(), prefab, holder);
  Customer* customer = object ? object->GetComponent<Customer>() : nullptr;
  if (!customer) {
    engine::log::Warning("level: customer template \"" + prefab + "\" has no Customer; no customer spawned");
    if (object) engine::Destroy(object);
    return;
  }
  object->transform().SetPosition(place);
  object->transform().SetEulerAngles(angles);

  const int dish = DishOfCustomer(currentForcedIndex, replacing);
  const glm::vec3 exit = mechanics ? WorldPositionOf(mechanics->customerLineLeavePosition) : glm::vec3(0.0f);
  customer->Init(dish, exit);
  (void)properties;

  ++currentForcedIndex;
  customersInLine.push_back(customer);
  // Room at the tables for everyone in line, made now rather than in the frame one sits down.
  customersAtTable.reserve(customersAtTable.size() + customersInLine.size());
}

std::string Level::GetRandomCustomer() {
  const auto& prefabs = catalogue::properties().customerPrefabs;
  if (prefabs.empty()) return {};
  const int i = Game::random.Range(0, static_cast<int>(prefabs.size()));
  return prefabs[static_cast<size_t>(i)].name;
}

int Level::GetRandomFoodIndex() {
  const std::vector<int>& list = DrawListAt(currentForcedIndex);
  if (list.empty()) {
    engine::log::Warning("level: no dish to draw from; the customer orders dish 0");
    return 0;
  }
  const int i = Game::random.Range(0, static_cast<int>(list.size()));
  return list[static_cast<size_t>(i)];
}

const std::vector<int>& Level::DrawListAt(int k) const {
  const std::vector<int>* list = &possibleOrderIndexes;
  for (const OrderWave& wave : orderWaves)
    if (k >= wave.atCustomer) list = &wave.possibleOrderIndexes;
  return *list;
}

int Level::DishOfCustomer(int k, int replacing) {
  if (!fixedOrders.empty()) {
    if (k >= 0 && k < static_cast<int>(fixedOrders.size())) return fixedOrders[static_cast<size_t>(k)];
    // Past the list: one lost guest is not made to cost a second heart by a dish off the board.
    return replacing >= 0 ? replacing : fixedOrders.back();
  }
  if (k >= 0 && k < static_cast<int>(forcedOrderIndexes.size())) return forcedOrderIndexes[static_cast<size_t>(k)];
  return GetRandomFoodIndex();
}

void Level::CheckEmptySeatsForCustomers() { StartRoutine(CheckEmptySeatsForCustomersEnum()); }

engine::Routine Level::CheckEmptySeatsForCustomersEnum() {
  // The first board's lesson first: a customer seated now would wait (and lose patience) for a
  // player who is still reading, or be served before the lesson is over. Then the board's moment
  // to look, if it has one.
  while (board_hooks::TutorialHoldsTheBoard(*this) || Preparing()) co_await engine::NextFrame();
  const size_t n = customersInLine.size();
  for (size_t step = 0; step < n; ++step) {
    DropDestroyed(customersInLine);
    if (customersInLine.empty()) co_return;
    TableTower* table = GetEmptyTable();
    if (!table) {
      StartRoutine(ReorderCustomersInLineEnum());
      co_return;
    }
    Customer* front = customersInLine.front().get();
    std::shared_ptr<Seat> seat = table->AddCustomerToAnEmptySeat(front);
    front->ConnectToTableAndSeat(table, seat);
    customersAtTable.push_back(front);
    customersInLine.erase(customersInLine.begin());
    co_await engine::WaitSeconds(catalogue::properties().durationBetweenCustomersToSeat);
  }
}

engine::Routine Level::ReorderCustomersInLineEnum() {
  for (size_t i = 0; i < customersInLine.size(); ++i) {
    if (Customer* c = customersInLine[i].get()) c->MoveTo(QueuePlace(*this, static_cast<int>(i)));
    co_await engine::WaitSeconds(catalogue::properties().durationBetweenCustomersInLine);
  }
}

// Tables are tried in tableTowers order, so an earlier table fills up before a later one is used.
// Returns null when no seat is free.
TableTower* Level::GetEmptyTable() {
  for (const auto& table : tableTowers)
    if (table && table->HasFreeSeat()) return table.get();
  return nullptr;
}

// Picks the seated customer who ordered this dish and has the least time left: with 12 and 7
// remaining, the one with 7. On a tie the earlier entry in customersAtTable stays chosen. Null
// means that nobody at a table is waiting for it.
Customer* Level::GetAvailableTableForFood(int foodIndex) {
  Customer* best = nullptr;
  for (const auto& ref : customersAtTable) {
    Customer* c = ref.get();
    if (!c || c->stage != CustomerStages::sitting || c->foodIndex != foodIndex) continue;
    if (!best || c->remainingTime < best->remainingTime) best = c;
  }
  return best;
}

void Level::CustomerServed(Customer* customer, const FoodData* /*foodData*/) {
  // The routine is started on the customer, not on the level, so it belongs to the one who is
  // leaving.
  if (customer) customer->StartRoutine(customer->PayAndLeaveEnum());
  ++completedCustomersCount;
  SoundManager::Play(SoundEffectsEnum::DishServed);
  service_hud::SetCustomersText(completedCustomersCount, customerCount);
}

void Level::CustomerLeftTable(Customer* customer) {
  Remove(customersInLine, customer);
  Remove(customersAtTable, customer);
  DropDestroyed(customersAtTable);
  DropDestroyed(customersInLine);
  // The win is tested here rather than in CustomerServed, so the last guest is off the lists
  // before GameWin is called.
  if (completedCustomersCount >= customerCount) if (Game::Instance) Game::Instance->GameWin();
  if (!customersInLine.empty()) StartRoutine(CheckEmptySeatsForCustomersEnum());
}

void Level::CheckTablesFor_WaitingWaiters() {
  for (const auto& node : foodNodes) {
    if (!node || !node->tower) continue;
    auto* plate = dynamic_cast<PlateTower*>(node->tower.get());
    if (!plate || !plate->waiter) continue;
    // Waiters in other states are left alone, so one already on its way is not sent to a second
    // table.
    if (plate->waiter->state == WaiterState::waitingForCustomer) plate->waiter->CheckTable();
  }
}

void Level::SetHearts() {
  currentHeartsCount = catalogue::properties().heartsCount;
  service_hud::ResetHearts(currentHeartsCount);
}

void Level::LoseHeart() {
  // The board ended with its last heart: nothing more to lose.
  if (currentHeartsCount <= 0) return;
  --currentHeartsCount;
  SoundManager::Play(SoundEffectsEnum::HeartLost);
  service_hud::UpdateHearts(currentHeartsCount);
  if (currentHeartsCount <= 0) if (Game::Instance) Game::Instance->GameFail();
}

void Level::CollectAllCoins() {
  if (coins.empty()) return;
  coins.erase(std::remove_if(coins.begin(), coins.end(), [](const engine::Ref<Coin>& c) { return !c; }), coins.end());
  // The loop runs over a copy, so it stays valid even if Collect changes coins.
  const std::vector<engine::Ref<Coin>> copy = coins;
  for (const auto& coin : copy)
    if (coin) coin->Collect();
  coins.clear();
}
