// The scene's physics: keeps a PhysicsWorld in step with the collider components, answers ray
// casts, sphere casts and overlaps against layer masks, and in the physics phase of each frame
// calls OnTriggerEnter on the components of both objects when a trigger starts touching.
// Hits carry the collider component; read them in the frame you got them.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/camera/ray.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "engine/world/colliders.h"

namespace engine {

struct PhysicsHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0;
  Collider* collider = nullptr;
  [[nodiscard]] GameObject& gameObject() const { return collider->gameObject(); }
  [[nodiscard]] Transform& transform() const { return collider->transform(); }
};

class PhysicsScene {
 public:
  explicit PhysicsScene(Scene& scene);
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  // The physics of a scene (made and hooked into its frame on first use).
  static PhysicsScene& Of(Scene& scene);

  // Nearest enabled collider whose object's layer is in mask, along the ray.
  std::optional<PhysicsHit> Raycast(const Ray& ray, float maxDistance, uint32_t mask = kAllLayers);
  std::optional<PhysicsHit> Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                                    uint32_t mask = kAllLayers);
  std::vector<PhysicsHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t mask = kAllLayers);
  // Nearest collider met by a sphere swept along the ray.
  std::optional<PhysicsHit> SphereCast(const Ray& ray, float radius, float maxDistance, uint32_t mask = kAllLayers);
  std::vector<PhysicsHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, uint32_t mask = kAllLayers);
  // Colliders touching the sphere.
  std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius, uint32_t mask = kAllLayers);

  // Brings every collider's shape, layer and trigger flag up to date in the world (queries do
  // it themselves); a shape is rewritten only when it changed.
  void Sync();
  [[nodiscard]] PhysicsWorld& world() { return world_; }

 private:
  friend class Collider;
  void Register(Collider& c);
  void Unregister(Collider& c);
  void SetEnabled(Collider& c, bool enabled);
  void Contacts();
  Collider* FromOwner(uint64_t owner) const;
  std::optional<PhysicsHit> ToHit(const std::optional<RaycastHit>& h) const;

  Scene& scene_;
  PhysicsWorld world_;
  std::vector<Ref<Collider>> colliders_;
  int hook_ = 0;
  // Reused by Contacts so that a frame's contacts allocate nothing.
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> enteredScratch_;
  std::vector<Ref<Component>> listenerScratch_;
};

}  // namespace engine
