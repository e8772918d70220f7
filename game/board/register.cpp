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
#include "game/ui/ui_action.h"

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
  // What scene wiring may ask of the board: hold its clock and its play, and let them go.
  ui_actions::Register("Level.PauseTime", [](engine::Component& c, const std::string&) {
    if (auto* level = dynamic_cast<Level*>(&c)) level->PauseTime();
  });
  ui_actions::Register("Level.PlayTime", [](engine::Component& c, const std::string&) {
    if (auto* level = dynamic_cast<Level*>(&c)) level->PlayTime();
  });
  ui_actions::RegisterInstance("Level", [] { return static_cast<engine::Component*>(Level::current.get()); });
}
