// Registration of the board's component types by name (see register.h).
#include "game/board/register.h"

#include "engine/templates/component_registry.h"
#include "game/board/elements.h"
#include "game/board/environments.h"
#include "game/board/level.h"
#include "game/board/level_tester.h"
#include "game/board/line.h"
#include "game/board/mechanics.h"
#include "game/board/node_canvas.h"
#include "game/board/node_controller.h"
#include "game/stations/tower.h"

// Ties the board's component types and the Tower station base to name strings in the shared
// component registry. The strings are separate from the class names, so renaming a class leaves
// its registered name unchanged. TutorialNodePair is absent because it is plain data, not a
// component.
void RegisterBoardComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<Level>("Level");
  registry.Register<Elements>("Elements");
  registry.Register<Mechanics>("Mechanics");
  registry.Register<Environments>("Environments");
  registry.Register<NodeController>("NodeController");
  registry.Register<NodeCanvas>("NodeCanvas");
  registry.Register<Line>("Line");
  registry.Register<LevelTester>("LevelTester");
  registry.Register<Tower>("Tower");
}
