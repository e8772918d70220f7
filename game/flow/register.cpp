// Component types of game flow, registered by name for templates and scenes.
#include "game/flow/register.h"

#include "engine/templates/component_registry.h"
#include "game/flow/fault_notice.h"
#include "game/flow/game.h"
#include "game/flow/game_event_responder.h"
#include "game/flow/levels_loader.h"

void RegisterFlowComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<Game>("Game");
  registry.Register<GameEventResponder>("GameEventResponder");
  registry.Register<LevelsLoader>("LevelsLoader");
  registry.Register<DismissOnTap>("DismissOnTap");
}
