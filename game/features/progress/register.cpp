// Registration of the progress records' component types.
#include "game/features/progress/register.h"

#include "engine/templates/component_registry.h"
#include "game/features/progress/complete_stars.h"
#include "game/features/progress/day_map.h"
#include "game/features/progress/map_board_tile.h"
#include "game/features/progress/progress_tracker.h"

void RegisterProgressComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<ProgressTracker>("ProgressTracker");
  registry.Register<DayMap>("DayMap");
  registry.Register<MapBoardTile>("MapBoardTile");
  registry.Register<CompleteStars>("CompleteStars");
}
