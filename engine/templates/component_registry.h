// Component types by name, so templates can say {"type": "CookTower"} and copies can recreate a
// component of the same type. Registration is explicit (one call per type at start-up), never by
// static initialisers that a static library could drop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  // The process-wide registry.
  static ComponentRegistry& Get();

  template <class T>
  void Register(std::string name) {
    factories_[std::move(name)] = [] { return std::unique_ptr<Component>(new T()); };
  }
  // A new component of the registered type, or null for an unknown name.
  [[nodiscard]] std::unique_ptr<Component> Create(std::string_view name) const;
  [[nodiscard]] bool Has(std::string_view name) const;

 private:
  std::unordered_map<std::string, Factory> factories_;
};

}  // namespace engine

// Inside a component class: names its type for templates and logs.
#define BRIGADE_COMPONENT(Type) \
  std::string_view TypeName() const override { return #Type; }
