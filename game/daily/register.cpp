// Registration of the daily kitchen's component types.
#include "game/daily/register.h"

#include "engine/templates/component_registry.h"
#include "game/daily/daily_button.h"

void RegisterDailyComponents() { engine::ComponentRegistry::Get().Register<DailyButton>("DailyButton"); }
