// Mesh generators for the primitive shapes the game's models are built from.
// The unit shapes fit the cube [-0.5, 0.5]^3 centred on the origin, so a model matrix's scale is
// the shape's size in world units; flat shapes lie in the XZ plane facing +Y (the quad faces +Z).
#pragma once

#include <glm/vec3.hpp>

#include "engine/render/mesh_data.h"

namespace engine::primitives {

// Box of the given size: 24 vertices (flat faces), 12 triangles.
[[nodiscard]] MeshData Box(const glm::vec3& size = glm::vec3(1.0f));
// Box of the given size with edges rounded to radius (0 < radius <= half the smallest side);
// segments (>= 1) per quarter round. Triangles: 6 * 2 * (2 * segments + 1)^2.
[[nodiscard]] MeshData RoundedBox(const glm::vec3& size = glm::vec3(1.0f), float radius = 0.1f, int segments = 3);
// Upright cylinder (axis Y), capped; segments >= 3 around. Triangles: 4 * segments.
[[nodiscard]] MeshData Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
// Upright cone, base at -height/2, apex at +height/2; segments >= 3. Triangles: 2 * segments.
[[nodiscard]] MeshData Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
// UV sphere; rings >= 2 from pole to pole, segments >= 3 around. Triangles: 2 * segments * (rings - 1).
[[nodiscard]] MeshData Sphere(float radius = 0.5f, int rings = 12, int segments = 24);
// Upright capsule of total height (>= 2 * radius); ringsPerCap >= 1, segments >= 3.
// Triangles: 4 * ringsPerCap * segments.
[[nodiscard]] MeshData Capsule(float radius = 0.25f, float height = 1.0f, int ringsPerCap = 6, int segments = 24);
// Square in the XZ plane facing +Y: 2 triangles.
[[nodiscard]] MeshData Plane(float size = 1.0f);
// Square in the XY plane facing +Z: 2 triangles.
[[nodiscard]] MeshData Quad(float size = 1.0f);
// Filled circle in the XZ plane facing +Y; segments >= 3. Triangles: segments.
[[nodiscard]] MeshData Disc(float radius = 0.5f, int segments = 32);
// Flat ring in the XZ plane facing +Y, 0 < innerRadius < outerRadius. Triangles: 2 * segments.
[[nodiscard]] MeshData Ring(float innerRadius = 0.35f, float outerRadius = 0.5f, int segments = 32);

}  // namespace engine::primitives
