// Component names of the producing stations for templates.
#include "game/stations/register.h"

#include "engine/templates/component_registry.h"
#include "game/stations/cook_tower.h"
#include "game/stations/ingredient_tower.h"
#include "game/stations/plate_tower.h"
#include "game/stations/station_badge.h"
#include "game/stations/tool_tower.h"
#include "game/stations/ui_food_ingredient.h"

// Binds seven component types, the Tower base among them, to text names in the registry shared
// through Get. The names are plain strings that the compiler does not check against the types, so
// a renamed class needs its string looked at too.
void RegisterStationsComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<Tower>("Tower");
  registry.Register<CookTower>("CookTower");
  registry.Register<IngredientTower>("IngredientTower");
  registry.Register<ToolTower>("ToolTower");
  registry.Register<PlateTower>("PlateTower");
  registry.Register<UI_FoodIngredient>("UI_FoodIngredient");
  registry.Register<StationBadge>("StationBadge");
}
