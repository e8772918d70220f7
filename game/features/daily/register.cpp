// Registration of the daily kitchen's component types.
#include "game/features/daily/register.h"

#include "engine/templates/component_registry.h"
#include "game/features/daily/daily_button.h"

void RegisterDailyComponents() { engine::ComponentRegistry::Get().Register<DailyButton>("DailyButton"); }
