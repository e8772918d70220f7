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
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace {

// A scene's text argument read as seconds (0 .. a day); anything else is reported and skipped.
std::optional<float> SecondsArgument(const std::string& action, const std::string& text) {
  // strtof leaves end at the first character it could not read, so comparing it with the end of
  // the text rejects trailing characters: "12s" stops at the s. Empty text needs its own test,
  // because there the start already is the end.
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  // The range test is negated on purpose: strtof also reads "nan", which fails every comparison
  // and so is refused here, while "inf" fails the upper bound.
  if (text.empty() || end != text.c_str() + text.size() || !(value >= 0.0f && value <= 86400.0f)) {
    engine::log::Warning(action + ": argument '" + text + "' is not a number of seconds (0 to 86400); ignored");
    return std::nullopt;
  }
  return value;
}

// A scene's text argument read as a switch: "true"/"1" or "false"/"0"; anything else is reported.
std::optional<bool> SwitchArgument(const std::string& action, const std::string& text) {
  // The match is exact, so "True" or " 1" counts as neither and is reported.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  engine::log::Warning(action + ": argument '" + text + "' is not true or false; ignored");
  return std::nullopt;
}

}  // namespace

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
    // The cast gives null when the wiring points at another component type; the action then does
    // nothing.
    if (auto* t = dynamic_cast<GameTimer*>(&c)) t->StartLevelClock();
  });
  ui_actions::Register("GameTimer.AddExtraTime", [](engine::Component& c, const std::string& seconds) {
    // The target is checked before the text, so a wrong target logs nothing about its argument.
    if (auto* t = dynamic_cast<GameTimer*>(&c))
      if (const auto value = SecondsArgument("GameTimer.AddExtraTime", seconds)) t->AddExtraTime(*value);
  });
  ui_actions::Register("GameTimer.SetLevelTime", [](engine::Component& c, const std::string& seconds) {
    if (auto* t = dynamic_cast<GameTimer*>(&c))
      if (const auto value = SecondsArgument("GameTimer.SetLevelTime", seconds)) t->SetLevelTime(*value);
  });
  ui_actions::Register("GameTimer.SetTimerLocked", [](engine::Component& c, const std::string& locked) {
    // The inner test asks whether a value was read, not whether it is true, so "false" still
    // reaches SetTimerLocked and unlocks the timer.
    if (auto* t = dynamic_cast<GameTimer*>(&c))
      if (const auto value = SwitchArgument("GameTimer.SetTimerLocked", locked)) t->SetTimerLocked(*value);
  });
}
