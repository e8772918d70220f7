// What a collider is: a world-space shape (sphere, oriented box, capsule, or a path made of
// capsules along a polyline), its layer, trigger and enabled flags, and the opaque handle of
// the object that owns it. Plain data on glm; PhysicsWorld stores and queries them.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// The mask bit of one layer in 0..31.
[[nodiscard]] constexpr uint32_t LayerBit(int layer) { return 1u << static_cast<uint32_t>(layer); }

struct SphereShape {
  glm::vec3 centre{0.0f};
  float radius = 0.5f;  // world units, >= 0
  friend bool operator==(const SphereShape&, const SphereShape&) = default;
};

// An oriented box: centre, half size along each of its local axes, and its world rotation.
struct BoxShape {
  glm::vec3 centre{0.0f};
  glm::vec3 halfExtents{0.5f};  // world units, each >= 0
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  friend bool operator==(const BoxShape&, const BoxShape&) = default;
};

// Every point within `radius` of the segment a-b.
struct CapsuleShape {
  glm::vec3 a{0.0f};
  glm::vec3 b{0.0f};
  float radius = 0.5f;
  friend bool operator==(const CapsuleShape&, const CapsuleShape&) = default;
};

// A chain of capsules through consecutive points, all of one radius: a thin collider along a
// curved line. One point is a sphere; no point at all never touches anything.
struct PathShape {
  std::vector<glm::vec3> points;
  float radius = 0.1f;
  friend bool operator==(const PathShape&, const PathShape&) = default;
};

using ColliderShape = std::variant<SphereShape, BoxShape, CapsuleShape, PathShape>;

// Generational handle of a collider in a PhysicsWorld. Once the collider is removed the id goes
// stale: every call with it is a harmless no-op, even after its slot is reused.
struct ColliderId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a collider

  [[nodiscard]] bool valid() const { return generation != 0; }
  friend bool operator==(const ColliderId&, const ColliderId&) = default;
};

struct ColliderDesc {
  ColliderShape shape = SphereShape{};
  int layer = 0;                    // 0..31
  bool isTrigger = false;           // a volume that reports what it touches
  bool enabled = true;              // disabled colliders are invisible to queries and contacts
  uint64_t owner = 0;               // opaque handle of the owning object, handed back by queries
  uint32_t contactMask = kAllLayers;  // for triggers: layers whose colliders it reports
};

}  // namespace engine
