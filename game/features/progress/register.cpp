// Registration of the progress records' component types and the day map's button operation.
#include "game/features/progress/register.h"

#include "engine/templates/component_registry.h"
#include "game/features/progress/complete_stars.h"
#include "game/features/progress/day_map.h"
#include "game/features/progress/map_board_tile.h"
#include "game/features/progress/progress_tracker.h"
#include "game/ui/ui_action.h"

void RegisterProgressComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<ProgressTracker>("ProgressTracker");
  registry.Register<DayMap>("DayMap");
  registry.Register<MapBoardTile>("MapBoardTile");
  registry.Register<CompleteStars>("CompleteStars");
  // The failed panel's way to the map.
  ui_actions::RegisterInstance("DayMap", [] { return static_cast<engine::Component*>(DayMap::current.get()); });
  ui_actions::Register("DayMap.Open", [](engine::Component& c, const std::string&) {
    if (auto* map = dynamic_cast<DayMap*>(&c)) map->Open();
  });
}
