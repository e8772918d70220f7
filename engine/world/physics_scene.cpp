// Collider components and the scene's physics.
#include "engine/world/physics_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {
namespace {
// Keeps collider components and the physics world linked by ids instead of pointers. A collider
// registers on its first enable, storing its packed object id as the owner of its world entry.
// Queries first copy the components' current state into the world, then turn each owner back into
// a component, dropping those that no longer resolve. Trigger contacts take the same route once
// per physics phase, and are collected in full before any handler runs.
uint64_t Pack(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }
// Reverses Pack: index 5 with generation 2 is stored as 0x0000000500000002, and the upper and
// lower halves give them back.
ObjectId Unpack(uint64_t v) { return {static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v & 0xffffffffu)}; }
float MaxAbs(glm::vec3 v) { return std::max(std::fabs(v.x), std::max(std::fabs(v.y), std::fabs(v.z))); }
}  // namespace

// --- colliders ---

void Collider::OnEnable() {
  auto& physics = PhysicsScene::Of(scene());
  // Registration happens once; later enables reuse the same world entry and only switch it on.
  if (!id_.valid()) physics.Register(*this);
  physics.SetEnabled(*this, true);
}
void Collider::OnDisable() {
  // A disabled collider keeps its id and its world entry, so enabling it again is cheap.
  if (id_.valid()) PhysicsScene::Of(scene()).SetEnabled(*this, false);
}
void Collider::OnDestroy() {
  if (id_.valid()) PhysicsScene::Of(scene()).Unregister(*this);
}

ColliderShape SphereCollider::WorldShape() const {
  const Transform& t = transform();
  // A sphere cannot stretch, so the largest axis scale is used: radius 0.5 at scale (1, 2, 1)
  // becomes 1.
  return SphereShape{t.TransformPoint(center), radius * MaxAbs(t.lossyScale())};
}

ColliderShape BoxCollider::WorldShape() const {
  const Transform& t = transform();
  // The shape takes half extents, and abs keeps them positive under mirrored scale: size 2 at
  // scale -3 gives 3.
  return BoxShape{t.TransformPoint(center), glm::abs(size * t.lossyScale()) * 0.5f, t.rotation()};
}

ColliderShape CapsuleCollider::WorldShape() const {
  const Transform& t = transform();
  glm::vec3 axis(0.0f);
  axis[std::clamp(direction, 0, 2)] = 1.0f;
  glm::vec3 s = glm::abs(t.lossyScale());
  float r = radius * std::max(s[(direction + 1) % 3], s[(direction + 2) % 3]);
  // Half the length between the cap centres. Height 2 and radius 0.5 at scale 1 give 0.5; a height
  // under two radii gives 0, leaving a sphere.
  float half = std::max(0.0f, height * 0.5f * s[std::clamp(direction, 0, 2)] - r);
  glm::vec3 c = t.TransformPoint(center);
  glm::vec3 d = t.rotation() * axis * half;
  return CapsuleShape{c - d, c + d, r};
}

void PathCollider::SetPoints(const std::vector<glm::vec3>& points) {
  points_ = points;
  // Sync skips this shape, so new points must be written here. Before the first enable there is no
  // id, and Register picks the stored points up later.
  if (colliderId().valid()) PhysicsScene::Of(scene()).world().SetShape(colliderId(), WorldShape());
}

ColliderShape PathCollider::WorldShape() const { return PathShape{points_, radius}; }

// --- scene physics ---

PhysicsScene::PhysicsScene(Scene& scene) : scene_(scene) {
  hook_ = scene_.AddHook(Scene::Phase::Physics, [this] { Contacts(); });
}

PhysicsScene::~PhysicsScene() = default;

PhysicsScene& PhysicsScene::Of(Scene& scene) {
  if (auto* p = scene.GetService<PhysicsScene>()) return *p;
  return scene.AddService(std::make_unique<PhysicsScene>(scene));
}

void PhysicsScene::Register(Collider& c) {
  ColliderDesc d;
  d.shape = c.WorldShape();
  // Masks have 32 bits, so layers are held to 0 to 31; layer 40 counts as 31.
  d.layer = std::clamp(c.gameObject().layer, 0, 31);
  d.isTrigger = c.isTrigger;
  d.owner = Pack(c.id());
  c.id_ = world_.Add(d);
  colliders_.emplace_back(&c);
}

void PhysicsScene::Unregister(Collider& c) {
  world_.Remove(c.id_);
  // Clearing the id after the removal makes the valid() checks in OnDisable and OnDestroy skip
  // this collider from now on.
  c.id_ = {};
  // The sweep also drops references whose collider has already gone.
  colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(),
                                  [&](const Ref<Collider>& r) { return !r || r.get() == &c; }),
                   colliders_.end());
}

void PhysicsScene::SetEnabled(Collider& c, bool enabled) { world_.SetEnabled(c.id_, enabled); }

void PhysicsScene::Sync() {
  for (auto& ref : colliders_) {
    Collider* c = ref.get();
    if (!c || !c->id_.valid()) continue;
    // Layer and trigger flag are copied for path colliders too, before the skip below.
    world_.SetLayer(c->id_, std::clamp(c->gameObject().layer, 0, 31));
    world_.SetTrigger(c->id_, c->isTrigger);
    if (c->setsOwnShape()) continue;  // a path sets its shape when its points change
    // Most colliders stand still: only a shape that moved is written (and its bounds redone).
    ColliderShape shape = c->WorldShape();
    const ColliderDesc* current = world_.Find(c->id_);
    if (!current || !(current->shape == shape)) world_.SetShape(c->id_, shape);
  }
}

Collider* PhysicsScene::FromOwner(uint64_t owner) const {
  // Only colliders register, so every live owner of a world collider is one.
  return static_cast<Collider*>(Object::Resolve(Unpack(owner)));
}

std::optional<PhysicsHit> PhysicsScene::ToHit(const std::optional<RaycastHit>& h) const {
  if (!h) return std::nullopt;
  Collider* c = FromOwner(h->owner);
  // A nearest hit whose owner no longer resolves becomes no hit; the ray is not cast again for the
  // next collider.
  if (!c) return std::nullopt;
  return PhysicsHit{h->point, h->normal, h->distance, c};
}

std::optional<PhysicsHit> PhysicsScene::Raycast(const Ray& ray, float maxDistance, uint32_t mask) {
  return Raycast(ray.origin, ray.direction, maxDistance, mask);
}

std::optional<PhysicsHit> PhysicsScene::Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                                                uint32_t mask) {
  // Syncing first lets the query see objects moved earlier in the same frame.
  Sync();
  return ToHit(world_.Raycast(origin, dir, maxDistance, mask));
}

std::vector<PhysicsHit> PhysicsScene::RaycastAll(const Ray& ray, float maxDistance, uint32_t mask) {
  Sync();
  std::vector<PhysicsHit> out;
  for (auto& h : world_.RaycastAll(ray.origin, ray.direction, maxDistance, mask))
    if (auto hit = ToHit(h)) out.push_back(*hit);
  return out;
}

std::optional<PhysicsHit> PhysicsScene::SphereCast(const Ray& ray, float radius, float maxDistance, uint32_t mask) {
  Sync();
  return ToHit(world_.SphereCast(ray.origin, radius, ray.direction, maxDistance, mask));
}

std::vector<PhysicsHit> PhysicsScene::SphereCastAll(const Ray& ray, float radius, float maxDistance, uint32_t mask) {
  Sync();
  std::vector<PhysicsHit> out;
  for (auto& h : world_.SphereCastAll(ray.origin, radius, ray.direction, maxDistance, mask))
    if (auto hit = ToHit(h)) out.push_back(*hit);
  return out;
}

std::vector<Collider*> PhysicsScene::OverlapSphere(const glm::vec3& centre, float radius, uint32_t mask) {
  Sync();
  std::vector<Collider*> out;
  for (auto& h : world_.OverlapSphere(centre, radius, mask))
    if (Collider* c = FromOwner(h.owner)) out.push_back(c);
  return out;
}

void PhysicsScene::Contacts() {
  Sync();
  // The lists are members reused frame after frame (taken out while in use, so a handler that
  // queries the physics again stays safe): a frame of contacts allocates nothing.
  auto entered = std::move(enteredScratch_);
  entered.clear();
  auto listeners = std::move(listenerScratch_);
  // Pairs are only gathered here, so handlers that add, remove or query colliders do not run in
  // the middle of the world's contact update.
  world_.UpdateContacts([&](ColliderId trigger, ColliderId other) {
    Collider* t = FromOwner(world_.OwnerOf(trigger));
    Collider* o = FromOwner(world_.OwnerOf(other));
    if (t && o) entered.emplace_back(t, o);
  });
  // Both objects hear of the contact, trigger first; handlers may destroy either.
  for (auto& [tRef, oRef] : entered) {
    // Side 0 tells the trigger's object about the other collider, and side 1 the reverse. The
    // references are read again for each side, since the first side's handlers may have destroyed
    // one.
    for (int side = 0; side < 2; ++side) {
      Collider* self = side == 0 ? tRef.get() : oRef.get();
      Collider* other = side == 0 ? oRef.get() : tRef.get();
      if (!self || !other) break;
      // Two triggers A and B arrive as (A, B) and (B, A). Taking only side 0 of each pair tells
      // each object once.
      if (side == 1 && other->isTrigger && self->isTrigger) break;  // reported both ways already
      listeners.clear();
      // Listeners are copied because a handler may change the object's component list; each is
      // checked again just before its call.
      for (auto& comp : self->gameObject().components()) listeners.emplace_back(comp.get());
      for (auto& l : listeners)
        if (Component* c = l.get(); c && c->isActiveAndEnabled() && oRef && tRef) c->OnTriggerEnter(*other);
    }
  }
  // Emptied lists go back with their capacity, holding no references between frames.
  listeners.clear();
  entered.clear();
  listenerScratch_ = std::move(listeners);
  enteredScratch_ = std::move(entered);
}

}  // namespace engine
