// Component types of the loading scene, registered by name for templates and scenes.
#include "game/startup/register.h"

#include "engine/templates/component_registry.h"
#include "game/startup/custom_loading.h"
#include "game/startup/logo_sequence.h"
#include "game/startup/startup_sdk.h"

void RegisterStartupComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<StartupSdk>("StartupSdk");
  registry.Register<CustomLoading>("CustomLoading");
  registry.Register<LogoSequence>("LogoSequence");
}
