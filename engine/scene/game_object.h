// A scene object: name, tag, layer, active flag, transform and components. The scene owns every
// object; components are owned by their object. Nothing outside the scene keeps a raw pointer to
// one across frames: hold a Ref<GameObject> or Ref<SomeComponent> instead.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // 0..31

  [[nodiscard]] Transform& transform() { return transform_; }
  [[nodiscard]] const Transform& transform() const { return transform_; }
  [[nodiscard]] Scene& scene() const { return *scene_; }
  [[nodiscard]] bool CompareTag(std::string_view t) const { return tag == t; }

  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  [[nodiscard]] bool activeInHierarchy() const;
  // Activating runs Awake (first time) and OnEnable on the components that become active;
  // deactivating runs OnDisable and ends their routines and delayed calls.
  void SetActive(bool value);
  // Kept across scene changes: the scene switch moves this root object, with its subtree, into
  // the next scene instead of destroying it (set on a child, it marks the child's root).
  void KeepAcrossScenes();
  [[nodiscard]] bool keptAcrossScenes() const { return keptAcrossScenes_; }
  // True once Destroy was called on it or an ancestor (it still exists until the frame ends).
  [[nodiscard]] bool destroyed() const { return destroyed_; }

  // Adds a component; it awakes and enables at once when the object is active.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    AddComponent(std::unique_ptr<Component>(std::move(c)));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component);

  // The first live component that is a T, or null. Answers are remembered (a few types per
  // object) until a component is added or starts being destroyed.
  template <class T>
  [[nodiscard]] T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const ComponentLookup& l : lookups_)
      if (l.type == type) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) {
        found = t;
        break;
      }
    ComponentLookup& slot = lookups_[nextLookup_];
    nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % kLookupCount);
    slot.type = type;
    slot.found = found;
    return found;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
  }
  // Depth-first from this object; inactive objects are skipped unless includeInactive.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  // Forgets the remembered GetComponent answers (the component list changed).
  void ForgetLookups() const { lookups_ = {}; }

  struct ComponentLookup {
    const std::type_info* type = nullptr;
    void* found = nullptr;  // the T* answered for `type`, or null
  };
  static constexpr int kLookupCount = 4;

  Scene* scene_;  // changes only when a kept root moves to the next scene
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool keptAcrossScenes_ = false;
  mutable std::array<ComponentLookup, kLookupCount> lookups_{};
  mutable uint8_t nextLookup_ = 0;
};

}  // namespace engine
