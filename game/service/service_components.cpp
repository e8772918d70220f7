// Registration of the service component types by name.
#include "game/service/service_components.h"

#include "engine/templates/component_registry.h"
#include "game/service/coin.h"
#include "game/service/customer.h"
#include "game/service/order_bubble_layout.h"
#include "game/service/food.h"
#include "game/service/game_timer.h"
#include "game/service/message.h"
#include "game/service/ui_customer_ingredient.h"
#include "game/service/waiter.h"
#include "game/stations/table_tower.h"
#include "game/ui/ui_action.h"

#include <cstdlib>

// Ties type names to the component classes of service, and action names to two GameTimer calls, in
// the engine's shared registries. It has to run before a template or scene wiring looks up one of
// these names.
void RegisterServiceComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<Customer>("Customer");
  registry.Register<OrderBubbleLayout>("OrderBubbleLayout");
  registry.Register<UI_CustomerIngredient>("UI_CustomerIngredient");
  registry.Register<Waiter>("Waiter");
  registry.Register<Food>("Food");
  registry.Register<Message>("Message");
  registry.Register<Coin>("Coin");
  registry.Register<GameTimer>("GameTimer");
  registry.Register<TableTower>("TableTower");
  // What scene wiring may ask of the level timer.
  ui_actions::Register("GameTimer.StartLevelClock", [](engine::Component& c, const std::string&) {
    // The cast makes the action a no-op when the wiring points at a component that is not a
    // GameTimer.
    if (auto* t = dynamic_cast<GameTimer*>(&c)) t->StartLevelClock();
  });
  ui_actions::Register("GameTimer.AddExtraTime", [](engine::Component& c, const std::string& seconds) {
    // The seconds arrive as text: "12.5" adds 12.5, and text that does not start with a number
    // becomes 0.
    if (auto* t = dynamic_cast<GameTimer*>(&c)) t->AddExtraTime(std::strtof(seconds.c_str(), nullptr));
  });
}
