// The plate station: choosing the dish, the store, icons, and hand-over to the waiter.
#include "game/service/waiter.h"
#include "game/stations/ingredient_tower.h"
#include "game/stations/plate_tower.h"
#include "tests/game/stations/kitchen_fixture.h"

namespace {

using kitchen::Kitchen;

class PlateTowerTest : public Kitchen {
 protected:
  void SetUp() override {
    Kitchen::SetUp();
    source = MakeStation<IngredientTower>(-4, NodeType::Ingredient, 0, true, 1);
    plate = MakeStation<PlateTower>(0, NodeType::Plate, 0);
    waiter = scene->CreateObject("Waiter", &plate->gameObject())->AddComponent<Waiter>();
    plate->waiter = waiter;
    plate->ingredientsHolderUI = scene->CreateObject("Icons", &plate->gameObject());
    engine::GameObject* proto = scene->CreateObject("IconPrototype");
    proto->SetActive(false);
    auto* icon = proto->AddComponent<UI_FoodIngredient>();
    icon->ingredientCountText = Label(proto, "Count");
    icon->ingredientImage = scene->CreateObject("Image", proto)->AddComponent<engine::Image>();
    plate->uiFoodIngredientPrefab = icon;
    plate->Set(NodeType::Plate, 0, false);
    feed = Connect(source, plate);
  }
  std::vector<std::string> Counts() const {
    std::vector<std::string> out;
    for (auto& icon : plate->uiIngredients) out.push_back(icon->ingredientCountText->text);
    return out;
  }
  IngredientTower* source = nullptr;
  PlateTower* plate = nullptr;
  Waiter* waiter = nullptr;
  Line* feed = nullptr;
};

TEST_F(PlateTowerTest, AProductNoDishUsesIsRefused) {
  Deliver(feed, MakeProduct(0, 2));  // fried tomato
  EXPECT_TRUE(plate->storedIngredients.empty());
  EXPECT_EQ(plate->currentFoodData, nullptr);
  EXPECT_EQ(Effects(), 1);
}

TEST_F(PlateTowerTest, TheEarliestDishWinsAndIsHandedOver) {
  waiter->state = WaiterState::movingToTable;  // keep the dish in store to look at it
  Deliver(feed, MakeProduct(0, 1));  // sliced tomato: Salad and TomatoOnion use it
  ASSERT_NE(plate->currentFoodData, nullptr);
  EXPECT_EQ(plate->currentFoodData->name, "Salad");
  EXPECT_EQ(Counts(), (std::vector<std::string>{"1"}));
  EXPECT_TRUE(plate->CheckFoodReady());
  EXPECT_EQ(plate->storedIngredients.size(), 1u);
  // The waiter comes back: the dish goes at once and uses up its entry.
  waiter->state = WaiterState::waitingForFood;
  ASSERT_TRUE(plate->CheckFoodReady());
  plate->SendFood();
  EXPECT_NE(waiter->state, WaiterState::waitingForFood);
  EXPECT_TRUE(plate->storedIngredients.empty());
  EXPECT_EQ(Counts(), (std::vector<std::string>{""}));
}

TEST_F(PlateTowerTest, SwitchingDishesEmptiesTheStore) {
  waiter->state = WaiterState::movingToTable;
  auto* onions = MakeStation<IngredientTower>(4, NodeType::Ingredient, 1, true, 1);
  Line* onionLine = Connect(onions, plate);
  Deliver(onionLine, MakeProduct(1, 0));  // raw onion: Soup
  ASSERT_EQ(plate->currentFoodData->name, "Soup");
  Deliver(feed, MakeProduct(0, 1));  // sliced tomato: Salad
  EXPECT_EQ(plate->currentFoodData->name, "Salad");
  ASSERT_EQ(plate->storedIngredients.size(), 1u);
  EXPECT_EQ(plate->storedIngredients[0].ingredientIndex, 0);
  EXPECT_EQ(plate->storedIngredients[0].formIndex, 1);
  EXPECT_EQ(plate->uiIngredients.size(), 1u);
}

TEST_F(PlateTowerTest, TwoEqualRecipeEntriesAreReadyWithOneProduct) {
  waiter->state = WaiterState::movingToTable;
  auto* onions = MakeStation<IngredientTower>(4, NodeType::Ingredient, 1, true, 1);
  Deliver(Connect(onions, plate), MakeProduct(1, 0));
  EXPECT_EQ(plate->currentFoodData->name, "Soup");
  EXPECT_TRUE(plate->CheckFoodReady());
  EXPECT_EQ(Counts(), (std::vector<std::string>{"1", "1"}));
  // Each recipe entry uses up its own match where there is one: the single onion goes.
  waiter->state = WaiterState::waitingForFood;
  plate->SendFood();
  EXPECT_TRUE(plate->storedIngredients.empty());
}

TEST_F(PlateTowerTest, AReadyDishWaitsWhileTheWaiterIsAway) {
  waiter->state = WaiterState::movingToTable;
  Deliver(feed, MakeProduct(0, 1));
  Deliver(feed, MakeProduct(0, 1));
  EXPECT_EQ(plate->storedIngredients.size(), 2u);
  EXPECT_EQ(waiter->state, WaiterState::movingToTable);
  waiter->state = WaiterState::waitingForFood;
  plate->SendFood();
  // One entry used, the other counts toward the next Salad.
  EXPECT_EQ(plate->storedIngredients.size(), 1u);
  EXPECT_EQ(Counts(), (std::vector<std::string>{"1"}));
}

}  // namespace
