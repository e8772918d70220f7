// Geometry of collider shapes used by PhysicsWorld: bounding boxes for the broad phase, ray and
// swept-sphere casts, point distances and shape-against-shape overlap. Pure functions on glm.
#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/physics/collider.h"

namespace engine::shape_geometry {

struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
};

struct CastHit {
  float distance = 0.0f;  // how far the cast travelled, world units
  glm::vec3 normal{0.0f};  // unit outward normal of the shape at the contact
};

// World bounds of a shape, grown by `margin` on every side.
[[nodiscard]] Aabb BoundsOf(const ColliderShape& shape, float margin = 0.0f);
// True when the segment origin..origin + dir * maxDistance meets the box (dir unit length).
[[nodiscard]] bool SegmentMeetsAabb(const Aabb& box, const glm::vec3& origin, const glm::vec3& dir,
                                    float maxDistance);

// Sweeps a sphere of `radius` (0 for a ray) from origin along unit `dir` for up to maxDistance.
// A shape that already holds the start (closer than radius to it) is not reported, like a ray
// that starts inside a solid.
[[nodiscard]] std::optional<CastHit> Cast(const ColliderShape& shape, const glm::vec3& origin,
                                          const glm::vec3& dir, float radius, float maxDistance);

// Distance from a point to the shape's surface, 0 on or inside it.
[[nodiscard]] float DistanceToPoint(const ColliderShape& shape, const glm::vec3& point);

// True when the two shapes touch or intersect (one inside the other counts).
[[nodiscard]] bool Overlap(const ColliderShape& a, const ColliderShape& b);

// Overlap(a, path) for the piece of the path through points first..last (inclusive, last within
// the path, first < last), for a sphere or capsule `a`: the pieces of a long path can be tested
// one by one behind their own bounds. Other shapes are asserted against.
[[nodiscard]] bool OverlapPathPiece(const ColliderShape& a, const PathShape& path, size_t first, size_t last);
// True for the shapes OverlapPathPiece takes.
[[nodiscard]] bool TakesPathPieces(const ColliderShape& a);

}  // namespace engine::shape_geometry
