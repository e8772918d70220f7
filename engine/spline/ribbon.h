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

// How chevrons are laid along a spline: one every `spacing` world units, the first at
// `phase` x spacing from the start (phase in [0, 1)), each `size` long and wide, its arms
// `thickness` thick, pointing the way the spline runs. None closer than `margin` to either end.
struct ChevronPattern {
  float spacing = 1.0f;
  float phase = 0.0f;
  float size = 0.3f;
  float thickness = 0.07f;
  float margin = 0.0f;
  float lift = 0.0f;  // along `up`, above the spline
};

// Fills `out` (reusing its storage) with the chevrons of `pattern` lying across `up`: two quads
// per chevron, meeting at its tip. A spline without length, or a spacing of 0, gives none.
void BuildChevrons(const Spline& spline, const ChevronPattern& pattern, const glm::vec3& up, RibbonMesh& out);

// Fills `out` with the surface the chevrons of `pattern` are painted on instead, whatever its
// phase: a strip `pattern.lift` above the spline, wide enough for a chevron and its arms, in
// `segments` (>= 1) pieces. Each vertex's uv is where it lies in the pattern in world units:
// u across the spline (0 on it, positive on the right), v its distance from the start. The
// chevrons then move with the phase without the strip being built again.
void BuildChevronStrip(const Spline& spline, const ChevronPattern& pattern, const glm::vec3& up, int segments,
                       RibbonMesh& out);

}  // namespace engine
