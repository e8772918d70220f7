// Ribbon building: two vertices per station along the spline, one quad (two triangles) between
// consecutive stations. Where the spline runs along `up` the previous side vector is kept.
#include "engine/spline/ribbon.h"

#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

// Turns a spline into triangles in the caller's RibbonMesh, as one continuous strip, as separate
// chevron arms, or as a strip whose uvs measure the chevron pattern. The builders that fill a mesh
// empty it first, then append positions, normals and uvs in step, so one index addresses all
// three. `up` is normalised before use, so its length doesn't matter but it must not be zero.
// BuildChevronStrip runs BuildRibbon and then rewrites the positions and uvs it left.
void BuildRibbon(const Spline& spline, float width, const glm::vec3& up, int segments, RibbonMesh& out) {
  assert(segments >= 1 && "a ribbon needs at least one segment");
  out.positions.clear();
  out.normals.clear();
  out.uvs.clear();
  out.indices.clear();
  const float length = spline.Length();
  if (length <= 0.0f || segments < 1) return;

  const glm::vec3 upDir = glm::normalize(up);
  glm::vec3 side(1.0f, 0.0f, 0.0f);
  const float halfWidth = width * 0.5f;
  for (int i = 0; i <= segments; ++i) {
    // Derived from i rather than summed, so rounding doesn't build up: length 6 in 3 segments
    // gives 0, 2, 4, 6.
    const float distance = length * static_cast<float>(i) / static_cast<float>(segments);
    const glm::vec3 centre = spline.Evaluate(distance);
    const glm::vec3 tangent = spline.Tangent(distance);
    const glm::vec3 across = glm::cross(upDir, tangent);  // the right-hand side of travel
    // Normalising a near-zero cross product would give NaN. A spline that starts out along `up`
    // uses +X until a station yields a side.
    if (glm::length(across) > 1e-5f) side = glm::normalize(across);
    const glm::vec3 normal = glm::normalize(glm::cross(tangent, side));
    const float v = width > 0.0f ? distance / width : 0.0f;
    out.positions.push_back(centre - side * halfWidth);
    out.positions.push_back(centre + side * halfWidth);
    out.normals.push_back(normal);
    out.normals.push_back(normal);
    out.uvs.emplace_back(0.0f, v);
    out.uvs.emplace_back(1.0f, v);
  }
  for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
    const uint32_t left0 = 2 * i;
    const uint32_t right0 = left0 + 1;
    const uint32_t left1 = left0 + 2;
    const uint32_t right1 = left0 + 3;
    // Neighbouring quads share a station's vertices: segment 1 uses 2 to 5, as triangles 2 4 3 and
    // 3 4 5.
    out.indices.insert(out.indices.end(), {left0, left1, right0, right0, left1, right1});
  }
}

void BuildChevrons(const Spline& spline, const ChevronPattern& pattern, const glm::vec3& up, RibbonMesh& out) {
  out.positions.clear();
  out.normals.clear();
  out.uvs.clear();
  out.indices.clear();
  const float length = spline.Length();
  if (length <= 0.0f || pattern.spacing <= 0.0f) return;
  const glm::vec3 upDir = glm::normalize(up);
  const float half = pattern.size * 0.5f;
  // One arm: a quad from the tip back to a wing, `thickness` wide across its own length.
  auto arm = [&](const glm::vec3& tip, const glm::vec3& wing, const glm::vec3& normal) {
    glm::vec3 along = wing - tip;
    glm::vec3 across = glm::cross(upDir, along);
    // An arm of no length, or one running along `up`, has no width direction and is dropped.
    if (glm::length(across) <= 1e-6f) return;
    across = glm::normalize(across) * (pattern.thickness * 0.5f);
    const auto first = static_cast<uint32_t>(out.positions.size());
    for (const glm::vec3& p : {tip - across, tip + across, wing - across, wing + across}) {
      out.positions.push_back(p);
      out.normals.push_back(normal);
      out.uvs.emplace_back(0.0f, 0.0f);
    }
    // Wound as the ribbon: the triangles face `normal` from whichever side the arm runs.
    if (glm::dot(glm::cross(wing - tip, across), normal) > 0.0f) {
      // The corners lie in the order tip-, tip+, wing-, wing+, so this order faces along
      // cross(wing - tip, across); the other branch swaps two corners to face the opposite way.
      out.indices.insert(out.indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    } else {
      out.indices.insert(out.indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
  };
  // Keeps only the fraction, so a phase of 1.25 acts as 0.25 and -0.25 as 0.75.
  const float phase = pattern.phase - std::floor(pattern.phase);
  for (float s = phase * pattern.spacing; s <= length; s += pattern.spacing) {
    // Tests the chevron's ends, not its centre: with length 10, size 1 and margin 1, centres from
    // 1.5 to 8.5 remain.
    if (s - half < pattern.margin || s + half > length - pattern.margin) continue;
    const glm::vec3 tangent = spline.Tangent(s);
    glm::vec3 side = glm::cross(upDir, tangent);
    if (glm::length(side) <= 1e-5f) continue;
    side = glm::normalize(side);
    const glm::vec3 normal = glm::normalize(glm::cross(tangent, side));
    const glm::vec3 centre = spline.Evaluate(s) + upDir * pattern.lift;
    const glm::vec3 tip = centre + tangent * half;
    const glm::vec3 back = centre - tangent * half;
    arm(tip, back - side * half, normal);
    arm(tip, back + side * half, normal);
  }
}

void BuildChevronStrip(const Spline& spline, const ChevronPattern& pattern, const glm::vec3& up, int segments,
                       RibbonMesh& out) {
  // A chevron reaches half its size plus half an arm's thickness either side of the spline.
  const float width = pattern.size + 2.0f * pattern.thickness;
  BuildRibbon(spline, width, up, segments, out);
  const glm::vec3 lift = glm::normalize(up) * pattern.lift;
  for (glm::vec3& p : out.positions) p += lift;
  // Undoes BuildRibbon's scaling: u 0..1 becomes -width/2..width/2, and v, stored as distance /
  // width, becomes distance again.
  for (glm::vec2& uv : out.uvs) uv = glm::vec2((uv.x - 0.5f) * width, uv.y * width);
}

RibbonMesh BuildRibbon(const Spline& spline, float width, const glm::vec3& up, int segments) {
  RibbonMesh mesh;
  BuildRibbon(spline, width, up, segments, mesh);
  return mesh;
}

}  // namespace engine
