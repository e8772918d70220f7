// Component names of the workers for templates.
#include "game/workers/register.h"

#include "engine/templates/component_registry.h"
#include "game/workers/cook.h"
#include "game/workers/cook_pool.h"
#include "game/workers/product.h"

// Binds each worker class to its name in the shared registry, which has to happen before templates
// using those names are built.
void RegisterWorkersComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<Cook>("Cook");
  registry.Register<CookPool>("CookPool");
  registry.Register<Product>("Product");
}
