// Binding template listeners to registered operations.
#include "engine/templates/persistent_call.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

// Turns listener entries from templates into event listeners. Operations are held by their full
// "Type.Operation" name, and binding needs that entry as well as a live target with a component of
// that type. Faulty entries are logged and the rest are still bound.
MethodRegistry& MethodRegistry::Get() {
  static MethodRegistry registry;
  return registry;
}

const MethodRegistry::Invoker* MethodRegistry::Find(const std::string& method) const {
  auto it = invokers_.find(method);
  return it == invokers_.end() ? nullptr : &it->second;
}

void BindPersistentCalls(const std::vector<PersistentCall>& calls, Event<>& event, const std::string& owner) {
  for (const auto& call : calls) {
    GameObject* target = call.target.get();
    const auto dot = call.method.find('.');
    const MethodRegistry::Invoker* invoker = MethodRegistry::Get().Find(call.method);
    if (!target || dot == std::string::npos || !invoker) {
      log::Warning(owner + ": listener '" + call.method + "' has no target or no such operation");
      continue;
    }
    const std::string type = call.method.substr(0, dot);
    Component* component = nullptr;
    // The search runs to the end, so among several components of this type the last one is bound.
    for (auto& c : target->components())
      if (c->TypeName() == type) component = c.get();
    if (!component) {
      log::Warning(owner + ": listener '" + call.method + "': '" + target->name + "' has no " + type);
      continue;
    }
    Ref<Component> ref(component);
    // The listener carries its own copy of the invoker, not a pointer into the registry's map, and
    // checks the component reference at each call.
    MethodRegistry::Invoker fn = *invoker;
    event.AddPersistentListener(Callback<>::Keyed(component, call.method, [ref, fn] {
      if (Component* c = ref.get()) fn(*c);
    }));
  }
}

}  // namespace engine
