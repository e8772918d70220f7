// Component types of game flow, registered by name for templates and scenes.
#include "game/flow/register.h"

#include "engine/templates/component_registry.h"
#include "game/flow/fault_notice.h"
#include "game/flow/game.h"

void RegisterFlowComponents() {
  engine::ComponentRegistry::Get().Register<Game>("Game");
  engine::ComponentRegistry::Get().Register<DismissOnTap>("DismissOnTap");
}
