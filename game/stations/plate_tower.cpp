// PlateTower: choosing the dish, storing products, readiness, hand-over to the waiter and the
// ingredient icons.
#include "game/stations/plate_tower.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "game/config/nodes_scriptable.h"
#include "game/config/properties.h"
#include "game/service/food.h"
#include "game/service/waiter.h"
#include "game/stations/stage_rules.h"
#include "game/stations/station_calls.h"
#include "game/stations/ui_food_ingredient.h"
#include "game/workers/cook.h"
#include "game/workers/product.h"

namespace {

// Turns delivered products into a dish for the station's waiter. A product brought by a cook is
// reduced to an ingredient and form pair, matched against the catalogue to pick the dish and
// stored; then the whole recipe is checked and a complete one goes to SendFood. Storage, current
// dish and icons have to agree, so a change to a dish of another name empties storage and icons
// before new icons are built. Dishes are compared by name and stored products by their pair; the
// product objects themselves are not kept.
bool SameEntry(const FoodIngredient& a, const FoodIngredient& b) {
  return a.ingredientIndex == b.ingredientIndex && a.formIndex == b.formIndex;
}

// A dish without recipe entries counts as no dish; otherwise CheckFoodReady would find nothing
// lacking and report it ready.
bool HasRecipe(const FoodData* food) { return food && !food->foodIngredients.empty(); }

// The static string outlives the call, so the returned reference stays valid for a null food, and
// two nulls compare equal.
const std::string& NameOf(const FoodData* food) {
  static const std::string kNone;
  return food ? food->name : kNone;
}

}  // namespace

void PlateTower::Set(NodeType _type, int _nodeIndex, bool startActive) {
  nodeType = _type;
  nodeIndex = _nodeIndex;
  SetNode();
  SwitchActive(startActive);
  ClearIngredientsUI();
  if (Waiter* w = waiter.get()) w->Init(this);
}

void PlateTower::SwitchActive(bool isActive) { active = isActive; }

void PlateTower::ReceiveCook(Cook* cook) {
  Tower::ReceiveCook(cook);
  if (cook && cook->product) ReceiveProductObject(cook->product.get());
}

// Readiness is checked even after a refusal, so a dish completed while the waiter was busy is
// offered again when the next product arrives.
void PlateTower::ReceiveProductObject(Product* product) {
  StoreProduct(product);
  if (CheckFoodReady()) SendFood();
}

// The node is matched by address, so it must point into the catalogue's own ingredients list; a
// copy of the same ingredient yields index -1.
FoodIngredient PlateTower::EntryOf(const Product& product) {
  FoodIngredient entry;
  entry.ingredientIndex = -1;
  entry.formIndex = product.formIndex;
  if (const NodesScriptable* catalogue = station_calls::Catalogue()) {
    for (size_t i = 0; i < catalogue->ingredients.size(); ++i)
      if (&catalogue->ingredients[i] == product.node) entry.ingredientIndex = static_cast<int>(i);
  }
  return entry;
}

const FoodData* PlateTower::CheckFoodsForProduct(const Product* product) const {
  const NodesScriptable* catalogue = station_calls::Catalogue();
  if (!catalogue || !product) return nullptr;
  const FoodIngredient entry = EntryOf(*product);
  if (entry.ingredientIndex < 0) return nullptr;
  for (const FoodData& food : catalogue->foods)
    for (const FoodIngredient& line : food.foodIngredients)
      if (SameEntry(line, entry)) return &food;
  return nullptr;
}

// The earliest dish wins even over the current one: if dishes 0 and 1 both use this product and 1
// is being assembled, dish 0 replaces it and the products stored so far are dropped.
void PlateTower::StoreProduct(Product* _product) {
  const FoodData* dish = CheckFoodsForProduct(_product);
  if (!dish) {
    if (Waiter* w = waiter.get()) {
      w->WrongAnimation();
      w->SendErrorMessage("Not Ready");
    }
    ErrorFX();
    return;
  }
  if (!HasRecipe(currentFoodData) || NameOf(currentFoodData) != dish->name) SetFood(dish);
  // Stored after SetFood, which may empty the storage; in the other order this product would be
  // lost.
  storedIngredients.push_back(EntryOf(*_product));
  UpdateIngredientsUI();
}

void PlateTower::StoreIngredient(Product* product) {
  if (product) storedIngredients.push_back(EntryOf(*product));
}

void PlateTower::SetFood(const FoodData* newFoodData) {
  if (NameOf(currentFoodData) != NameOf(newFoodData)) ClearCurrentFood(newFoodData);
  currentFoodData = newFoodData;
  SetIngredientsUI();
}

void PlateTower::ClearCurrentFood(const FoodData* newFoodData) {
  if (Waiter* w = waiter.get()) {
    Food* held = w->currentFood.get();
    // A dish the waiter already holds survives when it has the same name as the new one.
    if (held && NameOf(held->foodData) != NameOf(newFoodData)) w->DestroyFood();
  }
  ClearStorage();
  ClearIngredientsUI();
}

bool PlateTower::CheckFoodReady() const {
  if (!HasRecipe(currentFoodData)) return false;
  for (const FoodIngredient& line : currentFoodData->foodIngredients) {
    bool found = false;
    for (const FoodIngredient& stored : storedIngredients)
      if (SameEntry(stored, line)) {
        found = true;
        break;
      }
    if (!found) return false;
  }
  return true;
}

void PlateTower::SendFood() {
  Waiter* w = waiter.get();
  if (!w || !HasRecipe(currentFoodData)) return;
  Food* held = w->currentFood.get();
  // The waiter already carries this dish, so it checks for a table again and the stored products
  // stay for a later hand-over.
  if (held && NameOf(held->foodData) == currentFoodData->name && w->state == WaiterState::waitingForCustomer) {
    w->CheckTable();
    return;
  }
  if (w->state != WaiterState::waitingForFood) return;
  // Each recipe entry uses up the first stored match not yet taken; the rest stays for the next
  // dish. Marked first, removed in one pass.
  std::vector<bool> taken(storedIngredients.size(), false);
  // With A, B, A stored and a recipe of A and B, positions 0 and 1 are taken and the second A is
  // kept.
  for (const FoodIngredient& line : currentFoodData->foodIngredients)
    for (size_t i = 0; i < storedIngredients.size(); ++i)
      if (!taken[i] && SameEntry(storedIngredients[i], line)) {
        taken[i] = true;
        break;
      }
  std::vector<FoodIngredient> kept;
  for (size_t i = 0; i < storedIngredients.size(); ++i)
    if (!taken[i]) kept.push_back(storedIngredients[i]);
  storedIngredients = std::move(kept);
  UpdateIngredientsUI();
  if (w->currentFood) w->DestroyFood();
  w->GetFood(currentFoodData);
}

// Appends to uiIngredients, so icons of an earlier dish must be cleared first; the counts are
// filled in by UpdateIngredientsUI.
void PlateTower::SetIngredientsUI() {
  if (!HasRecipe(currentFoodData)) return;
  engine::GameObject* holder = ingredientsHolderUI.get();
  UI_FoodIngredient* prototype = uiFoodIngredientPrefab.get();
  if (!holder || !prototype) return;
  for (const FoodIngredient& line : currentFoodData->foodIngredients) {
    engine::GameObject* copy = engine::CopyObject(prototype->gameObject(), holder);
    UI_FoodIngredient* icon = copy ? copy->GetComponent<UI_FoodIngredient>() : nullptr;
    if (!icon) continue;
    copy->SetActive(true);
    icon->Reset(line);
    uiIngredients.push_back(icon);
  }
}

void PlateTower::UpdateIngredientsUI() {
  for (const engine::Ref<UI_FoodIngredient>& ref : uiIngredients) {
    UI_FoodIngredient* icon = ref.get();
    if (!icon) continue;
    int count = 0;
    for (const FoodIngredient& stored : storedIngredients)
      if (SameEntry(stored, icon->ingredient)) ++count;
    icon->SetCountText(std::to_string(count));
  }
}

void PlateTower::ClearIngredientsUI() {
  if (engine::GameObject* holder = ingredientsHolderUI.get()) stage_rules::DestroyChildren(*holder);
  // The icon objects last until the end of the frame; dropping the references now keeps later
  // count updates away from them.
  uiIngredients.clear();
}

void PlateTower::ErrorFX() {
  if (const Properties* tuning = station_calls::Tuning())
    station_calls::SpawnEffect(scene(), tuning->fx_IngredientDestroy.name, transform().position());
}
