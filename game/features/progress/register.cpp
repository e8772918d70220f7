// Registration of the progress records' component types, the day map's button operation, and
// what the progress feature offers the others through the feature hooks (closing the day map,
// whether a best run is watched).
#include "game/features/progress/register.h"

#include "engine/templates/component_registry.h"
#include "game/features/progress/complete_stars.h"
#include "game/features/progress/day_map.h"
#include "game/features/progress/map_board_tile.h"
#include "game/features/progress/progress_tracker.h"
#include "game/flow/feature_hooks.h"
#include "game/ui/ui_action.h"

void RegisterProgressComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<ProgressTracker>("ProgressTracker");
  registry.Register<DayMap>("DayMap");
  registry.Register<MapBoardTile>("MapBoardTile");
  registry.Register<CompleteStars>("CompleteStars");
  // The failed panel's way to the map.
  ui_actions::RegisterInstance("DayMap", [] { return static_cast<engine::Component*>(FeatureRegistry::Find<DayMap>()); });
  ui_actions::Register("DayMap.Open", [](engine::Component& c, const std::string&) {
    if (auto* map = dynamic_cast<DayMap*>(&c)) map->Open();
  });
  FeatureHooks& hooks = LiveFeatureHooks();
  hooks.closeDayMap = [] {
    if (DayMap* map = FeatureRegistry::Find<DayMap>(); map && map->isOpen()) map->Close();
  };
  hooks.watchingBestRun = [] {
    const ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>();
    return tracker && tracker->watching();
  };
}
