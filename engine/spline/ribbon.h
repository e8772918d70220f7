// A flat strip of triangles along a spline, such as the visible body of a drawn line. Geometry
// only: the renderer uploads and draws it. Relies on Spline and glm.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/spline/spline.h"

namespace engine {

struct RibbonMesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;          // u 0 on the left edge, 1 on the right; v = distance / width
  std::vector<uint32_t> indices;       // triangles; cross(b - a, c - a) points along the normal
};

// Fills `out` (reusing its storage) with a ribbon `width` world units wide centred on the
// spline, cut into `segments` (>= 1) pieces of equal arc length, lying across `up` (usually
// world +Y). Left and right are seen looking along the spline with `up` overhead. A spline
// without length gives an empty mesh.
void BuildRibbon(const Spline& spline, float width, const glm::vec3& up, int segments, RibbonMesh& out);

// As above, returning a new mesh.
[[nodiscard]] RibbonMesh BuildRibbon(const Spline& spline, float width, const glm::vec3& up, int segments);

}  // namespace engine
