// Base of every behaviour attached to a scene object. Lifecycle, in order:
//   Awake      once, when the object is first active in the hierarchy (after a template's whole
//              tree exists, so references between its parts are already set)
//   OnEnable   each time the component becomes enabled and its object active
//   Start      once, before its first Update (objects created during a frame start next frame)
//   Update / LateUpdate every frame while enabled and active
//   OnDisable  each time it stops being enabled-and-active (also before destruction)
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed
// Routines and delayed calls belong to the component and end when its object is deactivated or
// destroyed (disabling only the component leaves them running).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/routine/routine.h"
#include "engine/scene/draw_kind.h"
#include "engine/scene/object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class FieldVisitor;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  [[nodiscard]] GameObject& gameObject() const { return *owner_; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] Scene& scene() const;

  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  [[nodiscard]] bool isActiveAndEnabled() const;
  [[nodiscard]] bool started() const { return started_; }

  // Registered type name (templates and logs). Set by the component registry, else "Component".
  [[nodiscard]] virtual std::string_view TypeName() const { return "Component"; }
  // Declares the component's fields once; serves loading, copying and validation.
  virtual void VisitFields(FieldVisitor&) {}
  // What the presenter draws of it, if anything (see Scene::drawables). Asked once, when the
  // component is added to its object.
  [[nodiscard]] virtual DrawKind drawKind() const { return DrawKind::None; }

  // --- routines ---
  // Adopts a routine whose first step already ran (call as StartRoutine(MyRoutine())).
  // An inactive object cannot run routines: the routine is stopped and a warning logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // --- delayed calls by name, in game time ---
  // Runs fn after seconds of game time (in the routine phase of a later frame).
  void Invoke(const std::string& name, float seconds, std::function<void()> fn);
  // Runs fn after seconds, then every repeatSeconds.
  void InvokeRepeating(const std::string& name, float seconds, float repeatSeconds, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  [[nodiscard]] bool IsInvoking(const std::string& name) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions do nothing and tell the scene so: it stops calling a component that does
  // not override them. Overrides therefore never call these.
  virtual void Update() { skipsUpdate_ = true; }
  virtual void LateUpdate() { skipsLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 public:
  // A trigger volume on this object started touching otherCollider, or this object's collider
  // entered a trigger (otherCollider is then the trigger). Runs in the physics phase.
  virtual void OnTriggerEnter(Component& /*otherCollider*/) {}

 protected:
  // Makes this component update before every other one of its scene each frame (the others in
  // scene order after it): for a component that hands the others what the frame holds, such as
  // pointer events it queues for the board to read. Call it from the constructor or Awake.
  void UpdateBeforeOthers() { updatesFirst_ = true; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;  // the owning object outlives its components
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;      // OnEnable ran without a matching OnDisable
  bool destroying_ = false;
  bool skipsUpdate_ = false;      // Update is the base one (nothing to do)
  bool skipsLateUpdate_ = false;  // LateUpdate is the base one
  bool updatesFirst_ = false;     // see UpdateBeforeOthers
  DrawKind drawKind_ = DrawKind::None;
  bool drawListed_ = false;  // on the scene's draw list
  uint64_t creationOrder_ = 0;  // its place in the scene's creation order (the draw list's order)
};

}  // namespace engine
