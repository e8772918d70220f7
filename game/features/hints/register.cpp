// Registration of the hint booster's component type.
#include "game/features/hints/register.h"

#include "engine/templates/component_registry.h"
#include "game/features/hints/hint_booster.h"

void RegisterHintsComponents() { engine::ComponentRegistry::Get().Register<HintBooster>("HintBooster"); }
