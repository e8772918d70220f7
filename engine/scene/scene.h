// A scene: owns its objects, runs the frame loop and keeps the routines and delayed calls of its
// components. One frame (Step) runs these phases, in this order:
//   1. Input        hooks of Phase::Input (the primary pointer is sampled)
//   2. Start        components created since the last frame, in creation order, each before its
//                   first update; components created during this phase start in it too
//   3. Update       every started, enabled component of an active object, in creation order,
//                   those that asked to (Component::UpdateBeforeOthers) in a pass before the rest;
//                   components created during the update are neither started nor updated now
//   4. Physics      hooks of Phase::Physics (trigger notifications)
//   5. Routines     routines whose wait is over, then due delayed calls, then Phase::Tweens hooks
//   6. LateUpdate   as Update
//   7. Draw         hooks of Phase::Draw (nothing in the simulator)
//   8. EndOfFrame   routines waiting for the end of the frame
//   9. Destroy      objects and components marked this frame, whole subtrees as they are now
// The clock advances at the start of Step, before phase 1.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/routine/runner.h"
#include "engine/scene/game_object.h"

namespace engine {

class Scene {
 public:
  enum class Phase { Input, Physics, Tweens, Draw };

  explicit Scene(std::string name = "Scene");
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }

  // The scene made last and still alive (game code that has no object at hand uses it).
  static Scene* active();
  static void SetActive(Scene* scene);

  // Creates an active object at the root or under parent (appended last).
  GameObject* CreateObject(std::string name = "GameObject", GameObject* parent = nullptr);
  // Marks an object and its subtree for destruction at the end of this frame.
  void Destroy(GameObject* object);
  // Destroys after seconds of game time.
  void Destroy(GameObject* object, float delaySeconds);
  // Marks one component for destruction at the end of this frame.
  void Destroy(Component* component);
  // Moves every root object marked KeepAcrossScenes (and not being destroyed) into next, with
  // its subtree, its components (in creation order, after next's own), their pending starts,
  // routines, delayed calls and timed destruction. What per-scene services keep for an object
  // (tweens, registered colliders) stays behind and ends with this scene. Between frames only.
  void MoveKeptObjectsTo(Scene& next);
  // Destroys everything now (teardown between tests or scenes).
  void Clear();

  // Runs one frame of realDelta seconds (see the phase list above).
  void Step(float realDelta);
  [[nodiscard]] bool inFrame() const { return inFrame_; }

  // Root objects in creation order.
  [[nodiscard]] const std::vector<Transform*>& rootTransforms() const { return roots_; }
  // First object with the name anywhere (depth-first over roots), or null.
  [[nodiscard]] GameObject* Find(std::string_view name) const;
  // First component of a type among active objects (or all objects), in creation order.
  template <class T>
  [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_)
      if (c && !c->destroying_)
        if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->gameObject().activeInHierarchy())) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (c && !c->destroying_)
        if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->gameObject().activeInHierarchy()))
          out.push_back(t);
    return out;
  }
  // Calls f(T*) for each live component of type T (like FindObjectsOfType, without building a
  // list) until f returns false.
  template <class T, class F>
  void ForEachObjectOfType(F f, bool includeInactive = false) const {
    for (Component* c : components_)
      if (c && !c->destroying_)
        if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->gameObject().activeInHierarchy()))
          if (!f(t)) return;
  }
  // The drawn components (those whose drawKind is not None) that are enabled on an active object,
  // in creation order (components moved in from another scene count as made when they arrived).
  // A component joins when it is enabled and leaves when it is disabled, deactivated or destroyed.
  struct Drawable {
    Component* component;
    DrawKind kind;
    uint64_t order;
  };
  [[nodiscard]] const std::vector<Drawable>& drawables() const { return drawables_; }
  [[nodiscard]] size_t objectCount() const { return objects_.size(); }
  // Objects made and freed since the scene began (a frame that changes neither made or freed none).
  [[nodiscard]] uint64_t objectsMade() const { return objectsMade_; }
  [[nodiscard]] uint64_t objectsFreed() const { return objectsFreed_; }

  // Hooks that engine services run in their phase; returns an id for RemoveHook.
  int AddHook(Phase phase, std::function<void()> hook);
  void RemoveHook(int id);
  // Called for every object just before it is freed (services drop what they keep for it).
  int AddDestroyListener(std::function<void(GameObject&)> listener);
  void RemoveDestroyListener(int id);

  // Per-scene services (tweens, physics, input...), one per type, owned by the scene.
  template <class T>
  T& AddService(std::unique_ptr<T> service) {
    T& ref = *service;
    services_[std::type_index(typeid(T))] = std::shared_ptr<void>(std::move(service));
    return ref;
  }
  template <class T>
  [[nodiscard]] T* GetService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  [[nodiscard]] RoutineRunner& routines() { return routines_; }

  // Suspends Awake/OnEnable while a template's tree is being built; ending the outermost batch
  // runs them for the roots given to EndConstruction.
  void BeginConstruction() { ++constructing_; }
  void EndConstruction(GameObject* root);
  [[nodiscard]] bool constructing() const { return constructing_ > 0; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  struct DelayedCall {
    ObjectId owner;
    const Component* ownerPtr;
    std::string name;
    double due;
    float repeat;  // < 0: once
    long long frame;
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct TimedDestroy {
    ObjectId object;
    double due;
  };
  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
  };

  void AddRoot(GameObject* o);
  void RemoveRoot(GameObject* o);
  void RegisterComponent(Component* c);
  // Runs enable/disable transitions after an object's activity may have changed.
  void HierarchyActivityChanged(GameObject& object, bool wasActive);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void ListDrawable(Component& c);
  void UnlistDrawable(Component& c);
  void MarkDestroyed(GameObject& object);
  void RunHooks(Phase phase);
  void RunDelayedCalls();
  void FlushDestroyed();
  void FreeObject(GameObject* object);
  void CancelCallsOf(const Component* c, const std::string* name);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // owner of every object
  std::vector<Transform*> roots_;
  std::vector<Component*> components_;  // creation order; null once freed
  std::vector<Drawable> drawables_;     // sorted by order
  uint64_t nextCreationOrder_ = 0;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<DelayedCall> calls_;
  std::vector<Hook> hooks_;
  std::vector<std::pair<int, std::function<void(GameObject&)>>> destroyListeners_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  RoutineRunner routines_;
  // Children being walked by Activate/Deactivate, a stack shared by the nested calls so that a
  // walk copies the child list (handlers may reparent) without a heap allocation once it is warm.
  std::vector<Transform*> childWalk_;
  uint64_t objectsMade_ = 0;
  uint64_t objectsFreed_ = 0;
  int nextHookId_ = 1;
  int constructing_ = 0;
  bool inFrame_ = false;
};

// Marks an object for destruction at the end of the frame (through its own scene).
inline void Destroy(GameObject* object) {
  if (object) object->scene().Destroy(object);
}
inline void Destroy(GameObject* object, float delaySeconds) {
  if (object) object->scene().Destroy(object, delaySeconds);
}
inline void Destroy(Component* component) {
  if (component) component->scene().Destroy(component);
}

}  // namespace engine
