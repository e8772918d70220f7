// Listeners set in templates: a button's "onClick": [{"target": "@panel", "method":
// "PanelCompleted.OnContinue"}] calls that operation of the target's component of that type.
// Operations are registered by name beside the component types (RegisterMethod), so templates
// can only call what the code offers.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {

struct PersistentCall {
  Ref<GameObject> target;
  std::string method;  // "ComponentType.Operation"
  void VisitFields(FieldVisitor& v) {
    BRIGADE_FIELD(v, target);
    BRIGADE_FIELD(v, method);
  }
};

class MethodRegistry {
 public:
  using Invoker = std::function<void(Component&)>;
  static MethodRegistry& Get();

  // Offers T::op to templates as "TypeName.Operation".
  template <class T>
  void Register(const std::string& typeName, const std::string& operation, void (T::*op)()) {
    invokers_[typeName + "." + operation] = [op](Component& c) {
      if (auto* t = dynamic_cast<T*>(&c)) (t->*op)();
    };
  }
  [[nodiscard]] const Invoker* Find(const std::string& method) const;

 private:
  std::unordered_map<std::string, Invoker> invokers_;
};

// Adds each call as a scene-set listener of event; a call whose target, component or operation
// does not exist is reported with the owner's name and left out.
void BindPersistentCalls(const std::vector<PersistentCall>& calls, Event<>& event, const std::string& owner);

}  // namespace engine
