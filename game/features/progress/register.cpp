// Registration of the progress records' component types, and what the progress feature offers
// the others through the feature hooks (closing the day map, whether a best run is watched).
#include "game/features/progress/register.h"

#include "engine/templates/component_registry.h"
#include "game/features/progress/complete_stars.h"
#include "game/features/progress/day_map.h"
#include "game/features/progress/map_board_tile.h"
#include "game/features/progress/progress_tracker.h"
#include "game/flow/feature_hooks.h"

void RegisterProgressComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<ProgressTracker>("ProgressTracker");
  registry.Register<DayMap>("DayMap");
  registry.Register<MapBoardTile>("MapBoardTile");
  registry.Register<CompleteStars>("CompleteStars");
  FeatureHooks& hooks = LiveFeatureHooks();
  hooks.closeDayMap = [] {
    if (DayMap* map = DayMap::current.get(); map && map->isOpen()) map->Close();
  };
  hooks.watchingBestRun = [] {
    const ProgressTracker* tracker = ProgressTracker::current.get();
    return tracker && tracker->watching();
  };
}
