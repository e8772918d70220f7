// Scene objects: activity and component attachment.
#include "engine/scene/game_object.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace engine {

// Decides when a component's handlers run as objects and components are switched on or attached,
// and passes component requests on to the scene. Flags change here, while the scene compares
// effective activity before and after and walks the subtree. Delayed calls are stored in the
// scene's calls_, tied to their component.
GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  // Must be read before the flag flips, because the scene compares it with the new state.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = value;
  scene_->HierarchyActivityChanged(*this, wasActive);
}

void GameObject::KeepAcrossScenes() {
  Transform* root = &transform_;
  while (root->parent()) root = root->parent();
  root->gameObject().keptAcrossScenes_ = true;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  ForgetLookups();
  scene_->RegisterComponent(c);
  // During construction Awake is left to Scene::Activate, which runs once the tree is complete.
  if (!scene_->constructing() && activeInHierarchy()) {
    // Set before Awake so that a nested activation cannot awake it twice.
    c->awoken_ = true;
    c->Awake();
    // Awake may have enabled, disabled or destroyed things, so each condition is read again.
    if (c->enabled_ && !c->live_ && activeInHierarchy() && !c->destroying_) scene_->EnableComponent(*c);
  }
  return c;
}

// --- Component members that need the object and the scene ---

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

bool Component::isActiveAndEnabled() const { return live_; }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // The new flag is still kept; a later activation reads it.
  if (!awoken_ || destroying_ || !owner_->activeInHierarchy()) return;
  if (value)
    scene().EnableComponent(*this);
  else
    scene().DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_->activeInHierarchy() || destroying_) {
    log::Warning("routine not started: object '" + owner_->name + "' is inactive");
    return {};
  }
  return scene().routines().Adopt(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) { RoutineRunner::Stop(handle); }

void Component::StopAllRoutines() { scene().routines().StopAll(this); }

void Component::Invoke(const std::string& name, float seconds, std::function<void()> fn) {
  // A negative repeat marks a one-shot call, which RunDelayedCalls cancels as it runs.
  InvokeRepeating(name, seconds, -1.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float seconds, float repeatSeconds,
                                std::function<void()> fn) {
  Scene& s = scene();
  // The id is stored beside the pointer because a later component could reuse the same address.
  s.calls_.push_back(Scene::DelayedCall{id(), this, name, GameClockNow() + seconds, repeatSeconds,
                                        clock().frameCount(), std::move(fn)});
}

void Component::CancelInvoke(const std::string& name) { scene().CancelCallsOf(this, &name); }
void Component::CancelInvoke() { scene().CancelCallsOf(this, nullptr); }

bool Component::IsInvoking(const std::string& name) const {
  for (const auto& c : owner_->scene().calls_)
    if (!c.cancelled && c.ownerPtr == this && c.owner == id() && c.name == name) return true;
  return false;
}

}  // namespace engine
