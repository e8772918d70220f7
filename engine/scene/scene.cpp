// The frame loop, activation walks and deferred destruction. See scene.h for the phase order.
#include "engine/scene/scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace engine {
namespace {
// The constructor and SetActive assign this, and Step points it at the running scene for the
// length of a frame. The destructor resets it only when it still names the dying scene, so a newer
// active scene is left alone.
Scene* g_active = nullptr;

// Appends in preorder, so a parent comes before all its descendants. FlushDestroyed relies on that
// when it walks the list backwards to free children first.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) { g_active = this; }

Scene::~Scene() {
  // Clear runs OnDestroy handlers and destroy listeners, so it has to come before the services
  // they may still reach are dropped.
  Clear();
  services_.clear();
  if (g_active == this) g_active = nullptr;
}

Scene* Scene::active() { return g_active; }
void Scene::SetActive(Scene* scene) { g_active = scene; }

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  ++objectsMade_;
  GameObject* o = objects_.back().get();
  if (parent) {
    o->transform_.parent_ = &parent->transform();
    parent->transform().children_.push_back(&o->transform_);
    parent->transform().childIndexesStale_ = true;
  } else {
    AddRoot(o);
  }
  return o;
}

void Scene::AddRoot(GameObject* o) { roots_.push_back(&o->transform()); }
void Scene::RemoveRoot(GameObject* o) { roots_.erase(std::remove(roots_.begin(), roots_.end(), &o->transform()), roots_.end()); }

void Scene::RegisterComponent(Component* c) {
  components_.push_back(c);
  // Numbers only grow, so appending keeps components_ sorted by creationOrder_. The draw kind is
  // read once here, and ListDrawable tests the stored value.
  c->creationOrder_ = nextCreationOrder_++;
  c->drawKind_ = c->drawKind();
  pendingStart_.emplace_back(c);
}

// Batches nest by counting. With two open batches the inner call takes the count from 2 to 1 and
// activates nothing; the outer call reaches 0 and activates the root passed to it, if that root is
// active in the hierarchy.
void Scene::EndConstruction(GameObject* root) {
  assert(constructing_ > 0 && "EndConstruction without BeginConstruction");
  if (--constructing_ == 0 && root && root->activeInHierarchy()) Activate(*root);
}

// The caller passes the activity from before its change, so only a real transition triggers a
// walk. During construction nothing runs, because EndConstruction does the activation later.
void Scene::HierarchyActivityChanged(GameObject& object, bool wasActive) {
  if (constructing_ > 0) return;
  const bool now = object.activeInHierarchy();
  if (!wasActive && now)
    Activate(object);
  else if (wasActive && !now)
    Deactivate(object);
}

void Scene::EnableComponent(Component& c) {
  if (c.live_) return;
  // Set before the handler runs, so a nested enable from inside OnEnable returns at the guard
  // above. DisableComponent mirrors this, which keeps OnEnable and OnDisable strictly alternating.
  c.live_ = true;
  ListDrawable(c);
  c.OnEnable();
}

void Scene::DisableComponent(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  UnlistDrawable(c);
  c.OnDisable();
}

namespace {
bool EarlierDrawable(const Scene::Drawable& d, uint64_t order) { return d.order < order; }
}  // namespace

void Scene::ListDrawable(Component& c) {
  if (c.drawKind_ == DrawKind::None || c.drawListed_) return;
  c.drawListed_ = true;
  // A component that is enabled again returns to its creation position, not to the end. With
  // orders 2, 5 and 9 listed, order 7 goes in before 9.
  const auto at = std::lower_bound(drawables_.begin(), drawables_.end(), c.creationOrder_, EarlierDrawable);
  drawables_.insert(at, Drawable{&c, c.drawKind_, c.creationOrder_});
}

void Scene::UnlistDrawable(Component& c) {
  if (!c.drawListed_) return;
  c.drawListed_ = false;
  // The search uses the current creationOrder_, so that number must not change while the component
  // is listed. MoveKeptObjectsTo therefore unlists before it renumbers.
  const auto at = std::lower_bound(drawables_.begin(), drawables_.end(), c.creationOrder_, EarlierDrawable);
  if (at != drawables_.end() && at->component == &c) drawables_.erase(at);
}

namespace {
// A copy of a child list pushed on the shared walk stack, popped when the walk ends. Nested walks
// push above it and pop back before it reads on, so indexes stay valid if the stack grows.
struct ChildWalk {
  ChildWalk(std::vector<Transform*>& stack, const std::vector<Transform*>& children)
      : stack(stack), begin(stack.size()) {
    // If an outer walk holds three children at 0 to 2, a nested walk with two children uses 3 and
    // 4, and its destructor shrinks the stack back to 3.
    stack.insert(stack.end(), children.begin(), children.end());
    end = stack.size();
  }
  ~ChildWalk() { stack.resize(begin); }
  ChildWalk(const ChildWalk&) = delete;
  ChildWalk& operator=(const ChildWalk&) = delete;
  std::vector<Transform*>& stack;
  size_t begin;
  size_t end = 0;
};
}  // namespace

void Scene::Activate(GameObject& object) {
  Ref<GameObject> keep(&object);
  // Awake and OnEnable may add components, so the loop goes by index and reads the size again each
  // time. The component pointer survives a growing vector because the vector holds unique_ptrs.
  // Awake runs once, even for a component that is not enabled.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->destroying_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (!keep || !object.activeInHierarchy()) return;  // a handler switched it off again
    if (c->enabled_) EnableComponent(*c);
  }
  const ChildWalk walk(childWalk_, object.transform().children());
  for (size_t i = walk.begin; i < walk.end; ++i) {
    Transform* child = childWalk_[i];
    if (!keep) return;
    // Handlers run since the copy was taken may have moved or switched off a child, so its parent
    // and flag are read again. A child with activeSelf_ false keeps its whole subtree inactive.
    if (child->parent() == &object.transform() && child->gameObject().activeSelf_ && object.activeInHierarchy())
      Activate(child->gameObject());
  }
}

void Scene::Deactivate(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    DisableComponent(*c);
    // Done for every component, including those that were not live and for which DisableComponent
    // did nothing. Routines and delayed calls end with the object's activity.
    routines_.StopAll(c);
    CancelCallsOf(c, nullptr);
  }
  const ChildWalk walk(childWalk_, object.transform().children());
  for (size_t i = walk.begin; i < walk.end; ++i) {
    Transform* child = childWalk_[i];
    if (child->parent() == &object.transform() && child->gameObject().activeSelf_) Deactivate(child->gameObject());
  }
}

void Scene::MarkDestroyed(GameObject& object) {
  object.destroyed_ = true;
  for (Transform* child : object.transform().children()) MarkDestroyed(child->gameObject());
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  // The whole subtree is flagged at once but only its top is queued. A later Destroy on a
  // descendant then returns early, while a descendant queued before its ancestor simply has its
  // own entry.
  MarkDestroyed(*object);
  destroyQueue_.emplace_back(object);
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds <= 0) return Destroy(object);
  // The due time is absolute game time: a delay of 2.5 at time 10 gives 12.5, and the first frame
  // at or past that destroys the object. Keeping the id lets an object that dies earlier resolve
  // to null.
  timedDestroys_.push_back({object->id(), clock().timePrecise() + delaySeconds});
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroying_) return;
  // destroying_ is set only during the flush, so the same component can be queued twice. The flush
  // frees it on the first entry and skips the second, whose Ref then reads as null.
  componentDestroyQueue_.emplace_back(component);
}

int Scene::AddHook(Phase phase, std::function<void()> hook) {
  hooks_.push_back({nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

void Scene::RemoveHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }), hooks_.end());
}

int Scene::AddDestroyListener(std::function<void(GameObject&)> listener) {
  destroyListeners_.emplace_back(nextHookId_, std::move(listener));
  return nextHookId_++;
}

void Scene::RemoveDestroyListener(int id) {
  destroyListeners_.erase(std::remove_if(destroyListeners_.begin(), destroyListeners_.end(),
                                         [id](const auto& l) { return l.first == id; }),
                          destroyListeners_.end());
}

void Scene::RunHooks(Phase phase) {
  // The count is fixed up front, so hooks added by a hook wait for the next run of their phase.
  // The second bound covers a list that shrinks meanwhile.
  const size_t n = hooks_.size();
  for (size_t i = 0; i < n && i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase) {
      auto fn = hooks_[i].fn;  // a hook may remove hooks
      fn();
    }
}

void Scene::CancelCallsOf(const Component* c, const std::string* name) {
  // Calls are only marked, because erasing here would shift the entries that RunDelayedCalls is
  // indexing. A null name matches every call of the component.
  for (auto& call : calls_)
    if (call.ownerPtr == c && (!name || call.name == *name)) call.cancelled = true;
}

void Scene::RunDelayedCalls() {
  const double now = clock().timePrecise();
  const long long frame = clock().frameCount();
  const size_t n = calls_.size();
  for (size_t i = 0; i < n; ++i) {
    DelayedCall& call = calls_[i];
    // A call stamped with the current frame waits for a later one, even when its due time has
    // already come.
    if (call.cancelled || call.frame >= frame || now < call.due) continue;
    if (!Object::Resolve(call.owner)) {
      call.cancelled = true;
      continue;
    }
    auto fn = call.fn;  // the call may schedule more calls and move the vector
    // The entry is updated before fn runs, since the reference may be invalid afterwards. Repeats
    // count from the due time, not from now: due 10.0 with repeat 0.5, run at 10.3, is next due at
    // 10.5. The small minimum makes a repeat of 0 still advance.
    if (call.repeat < 0)
      call.cancelled = true;
    else
      call.due += std::max(call.repeat, 1e-4f);
    fn();
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const DelayedCall& c) { return c.cancelled; }),
               calls_.end());
}

void Scene::Step(float realDelta) {
  Scene* previous = g_active;
  g_active = this;
  inFrame_ = true;
  clock().BeginFrame(realDelta);

  // 1. Input
  RunHooks(Phase::Input);

  // 2. Start
  {
    // Components not live yet (inactive objects) keep waiting; the list is compacted in place so
    // that a frame with waiting components allocates nothing. Start() may append to the list.
    size_t waiting = 0;
    // With A waiting, B ready and C waiting, A stays at 0, B starts, C moves to 1 and the list
    // shrinks to two. Entries that were freed, started or are being destroyed drop out.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
      Component* c = pendingStart_[i].get();
      if (!c || c->started_ || c->destroying_) continue;
      if (!c->live_) {
        if (waiting != i) pendingStart_[waiting] = pendingStart_[i];
        ++waiting;
        continue;
      }
      c->started_ = true;
      c->Start();
    }
    pendingStart_.resize(waiting);
  }

  // 3. Update: first the components that asked to update before the others
  // (Component::UpdateBeforeOthers), then the rest, each pass in scene order.
  {
    // The fixed count leaves out components appended by an Update. Freed components become null
    // entries instead of being erased at once, hence the null test.
    const size_t n = components_.size();
    for (const bool first : {true, false}) {
      for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->updatesFirst_ == first && c->started_ && c->live_ && !c->skipsUpdate_) c->Update();
      }
    }
  }

  // 4. Physics
  RunHooks(Phase::Physics);

  // 5. Routines, delayed calls, timed destruction, tweens
  routines_.ResumeMain();
  RunDelayedCalls();
  if (!timedDestroys_.empty()) {
    const double now = clock().timePrecise();
    // Compacted in place: a frame with pending timed destructions allocates nothing.
    size_t keep = 0;
    for (size_t i = 0; i < timedDestroys_.size(); ++i) {
      const TimedDestroy t = timedDestroys_[i];
      if (now >= t.due) {
        // Destroy only marks and queues, so no handler runs inside this loop and the object is
        // freed in phase 9 of this same frame.
        if (auto* o = static_cast<GameObject*>(Object::Resolve(t.object))) Destroy(o);
      } else {
        timedDestroys_[keep++] = t;
      }
    }
    timedDestroys_.resize(keep);
  }
  RunHooks(Phase::Tweens);

  // 6. LateUpdate
  {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c && c->started_ && c->live_ && !c->skipsLateUpdate_) c->LateUpdate();
    }
  }

  // 7. Draw
  RunHooks(Phase::Draw);

  // 8. End of frame
  routines_.ResumeEndOfFrame();

  // 9. Destroy
  FlushDestroyed();
  inFrame_ = false;
  g_active = previous ? previous : this;
}

void Scene::FlushDestroyed() {
  bool freedAny = false;
  // Handlers may queue further destruction, so the loop repeats until both queues are empty. Each
  // queue is moved into a local first, so handlers append to a fresh one and not to the one being
  // iterated.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c || c->destroying_) continue;
      DisableComponent(*c);
      c->destroying_ = true;
      c->owner_->ForgetLookups();
      routines_.StopAll(c);
      CancelCallsOf(c, nullptr);
      if (c->awoken_) c->OnDestroy();
      GameObject* owner = c->owner_;
      auto& list = owner->components_;
      auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
      // Nulling keeps the positions of the other entries; the nulls are squeezed out once at the
      // end of the flush.
      std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
      UnlistDrawable(*c);
      if (it != list.end()) list.erase(it);  // frees c
      owner->ForgetLookups();
      freedAny = true;
    }

    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects) {
      GameObject* root = ref.get();
      if (!root) continue;
      std::vector<GameObject*> subtree;
      CollectSubtree(*root, subtree);
      std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
      // The passes run over the entire subtree in turn: disable everything, then OnDestroy, then
      // the listeners, and only then free. A handler can thus still reach the other objects of its
      // subtree. Refs are used because handlers run in between.
      for (auto& r : refs)
        if (GameObject* o = r.get())
          for (auto& c : o->components_) DisableComponent(*c);
      for (auto& r : refs)
        if (GameObject* o = r.get())
          for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroying_) continue;
            c->destroying_ = true;
            o->ForgetLookups();
            routines_.StopAll(c);
            CancelCallsOf(c, nullptr);
            if (c->awoken_) c->OnDestroy();
          }
      for (auto& r : refs)
        if (GameObject* o = r.get())
          for (auto& l : destroyListeners_) l.second(*o);
      if (!ref) continue;
      root = ref.get();
      if (root->transform().parent())
        root->transform().DetachFromParent();
      else
        RemoveRoot(root);
      // Free children before parents so that no structural link points at freed memory.
      for (auto it = refs.rbegin(); it != refs.rend(); ++it)
        if (GameObject* o = it->get()) FreeObject(o);
      freedAny = true;
    }
  }
  if (freedAny)
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
}

void Scene::FreeObject(GameObject* object) {
  ++objectsFreed_;
  // Detach whatever still hangs below (objects parented in during destruction handlers).
  for (Transform* child : std::vector<Transform*>(object->transform().children())) {
    child->parent_ = nullptr;
    child->MarkWorldDirty();
    AddRoot(&child->gameObject());
  }
  if (object->transform().parent())
    object->transform().DetachFromParent();
  else
    RemoveRoot(object);
  for (auto& c : object->components_) {
    UnlistDrawable(*c);
    std::replace(components_.begin(), components_.end(), c.get(), static_cast<Component*>(nullptr));
  }
  auto it = std::find_if(objects_.begin(), objects_.end(), [object](const auto& p) { return p.get() == object; });
  assert(it != objects_.end());
  // Swapping with the last entry avoids shifting the vector, so objects_ does not keep creation
  // order. The pop then frees the object and its components.
  std::swap(*it, objects_.back());
  objects_.pop_back();
}

void Scene::MoveKeptObjectsTo(Scene& next) {
  assert(!inFrame_ && !next.inFrame_ && "scene change inside a frame");
  std::vector<GameObject*> moving;
  for (Transform* root : std::vector<Transform*>(roots_)) {
    GameObject& o = root->gameObject();
    if (!o.keptAcrossScenes_ || o.destroyed_) continue;
    RemoveRoot(&o);
    next.AddRoot(&o);
    CollectSubtree(o, moving);
  }
  if (moving.empty()) return;
  auto isMoving = [&moving](const GameObject* o) { return std::find(moving.begin(), moving.end(), o) != moving.end(); };
  for (GameObject* o : moving) {
    o->scene_ = &next;
    auto it = std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
    assert(it != objects_.end());
    // Only ownership moves; the object's address stays the same, so the pointers in moving and
    // existing Refs remain valid.
    next.objects_.push_back(std::move(*it));
    objects_.erase(it);
  }
  for (Component*& c : components_) {
    if (!c || !isMoving(c->owner_)) continue;
    next.components_.push_back(c);
    // Unlisting clears the flag, so it is saved first. If next's counter stands at 40, moved
    // components numbered 3 and 8 become 40 and 41, keeping their relative order after next's own.
    const bool listed = c->drawListed_;
    UnlistDrawable(*c);
    c->creationOrder_ = next.nextCreationOrder_++;
    if (listed) next.ListDrawable(*c);
    routines_.MoveOwnerTo(c, next.routines_);
    c = nullptr;
  }
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
  auto pendingOfMoved = [&](const Ref<Component>& r) { return r.get() && isMoving(r->owner_); };
  for (const Ref<Component>& r : pendingStart_)
    if (pendingOfMoved(r)) next.pendingStart_.push_back(r);
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), pendingOfMoved), pendingStart_.end());
  // Cancelled calls of a moved component are not copied but are still erased below, as the
  // predicate ignores cancellation.
  auto callOfMoved = [&](const DelayedCall& call) {
    auto* owner = static_cast<Component*>(Object::Resolve(call.owner));
    return owner && owner == call.ownerPtr && isMoving(owner->owner_);
  };
  for (DelayedCall& call : calls_)
    if (!call.cancelled && callOfMoved(call)) next.calls_.push_back(call);
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), callOfMoved), calls_.end());
  auto timedOfMoved = [&](const TimedDestroy& t) {
    // An id that no longer resolves gives null, which is not in moving, so that entry stays
    // behind.
    return isMoving(static_cast<GameObject*>(Object::Resolve(t.object)));
  };
  for (const TimedDestroy& t : timedDestroys_)
    if (timedOfMoved(t)) next.timedDestroys_.push_back(t);
  timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(), timedOfMoved), timedDestroys_.end());
}

void Scene::Clear() {
  for (Transform* root : std::vector<Transform*>(roots_)) Destroy(&root->gameObject());
  // Flushing comes before the lists are emptied, so whatever destruction handlers schedule is
  // discarded too. Hooks, destroy listeners and services stay registered.
  FlushDestroyed();
  routines_.Clear();
  calls_.clear();
  timedDestroys_.clear();
  pendingStart_.clear();
}

GameObject* Scene::Find(std::string_view name) const {
  std::vector<GameObject*> stack;
  // Pushing in reverse makes the first root pop first, and its descendants are searched before the
  // second root. Inactive objects and those marked for destruction match as well.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(&(*it)->gameObject());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->name == name) return o;
    const auto& ch = o->transform().children();
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  return nullptr;
}

}  // namespace engine
