// Registration of the progress records' component types.
#include "game/progress/register.h"

#include "engine/templates/component_registry.h"
#include "game/progress/progress_tracker.h"

void RegisterProgressComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<ProgressTracker>("ProgressTracker");
}
