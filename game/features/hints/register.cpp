// Registration of the hint booster's component type, and the hook through which the rest of the
// game reads the hint on the screen.
#include "game/features/hints/register.h"

#include "engine/templates/component_registry.h"
#include "game/features/hints/hint_booster.h"

void RegisterHintsComponents() {
  engine::ComponentRegistry::Get().Register<HintBooster>("HintBooster");
  LiveHintHooks().current = []() -> const HintView* { return FeatureRegistry::Find<HintBooster>(); };
}
