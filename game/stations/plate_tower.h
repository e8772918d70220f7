// The plate station: stores the products that belong to a dish, adopting as its current dish the
// earliest dish of the catalogue that uses each product, and hands the dish to its own waiter once
// every recipe entry is in store. Refuses products no dish uses ("Not Ready"). Shows one icon per
// recipe entry with the count of matching products stored.
// Relies on Tower, the catalogue, the Waiter and the engine's widgets.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "game/config/food_data.h"
#include "game/service/waiter.h"
#include "game/stations/ui_food_ingredient.h"
#include "game/stations/tower.h"


class PlateTower : public Tower {
 public:
  BRIGADE_COMPONENT(PlateTower)

  engine::Ref<engine::GameObject> waiterHolder;  // the waiter's place at the station
  engine::Ref<Waiter> waiter;                    // this station's own waiter
  engine::Ref<engine::Canvas> canvas;            // the icon canvas; not read by the logic
  engine::Ref<engine::GameObject> ingredientsHolderUI;   // parent of the icons
  engine::Ref<UI_FoodIngredient> uiFoodIngredientPrefab; // template of one icon
  std::vector<engine::Ref<UI_FoodIngredient>> uiIngredients;  // icons of the current dish
  const FoodData* currentFoodData = nullptr;     // dish being assembled; null: none yet
  std::vector<FoodIngredient> storedIngredients; // one entry per accepted product, arrival order

  void Set(NodeType _type, int _nodeIndex, bool startActive = false) override;
  void SwitchActive(bool isActive) override;
  void ReceiveCook(Cook* cook) override;
  void ReceiveProductObject(Product* product) override;

  void StoreProduct(Product* _product);
  // Earliest dish of the catalogue with a recipe entry for this product in its form, or null.
  [[nodiscard]] const FoodData* CheckFoodsForProduct(const Product* product) const;
  void SetFood(const FoodData* newFoodData);
  void ClearCurrentFood(const FoodData* newFoodData);
  // Every recipe entry of the current dish has a stored match.
  [[nodiscard]] bool CheckFoodReady() const;
  // Hands a ready dish to the waiter if it waits for food (or makes it search again).
  void SendFood();
  void ClearStorage() { storedIngredients.clear(); }
  void SetIngredientsUI();
  void UpdateIngredientsUI();
  void ClearIngredientsUI();
  void ErrorFX();
  // Appends the product's entry without any check.
  void StoreIngredient(Product* product);
  void WaiterReady() {}

  void VisitFields(engine::FieldVisitor& v) override {
    Tower::VisitFields(v);
    BRIGADE_FIELD(v, waiterHolder);
    BRIGADE_FIELD(v, waiter);
    BRIGADE_FIELD(v, canvas);
    BRIGADE_FIELD(v, ingredientsHolderUI);
    BRIGADE_FIELD(v, uiFoodIngredientPrefab);
  }

 private:
  // The stored entry of a product: its ingredient's position in the catalogue and its form.
  [[nodiscard]] static FoodIngredient EntryOf(const Product& product);
};
