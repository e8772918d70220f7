// The registry's map.
#include "engine/templates/component_registry.h"

namespace engine {

// Keeps one registry, built on the first Get, and looks factories up by exact name; each
// successful Create runs the factory again, giving the caller a new component.
ComponentRegistry& ComponentRegistry::Get() {
  static ComponentRegistry registry;
  return registry;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  auto it = factories_.find(std::string(name));
  return it == factories_.end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view name) const { return factories_.count(std::string(name)) > 0; }

}  // namespace engine
