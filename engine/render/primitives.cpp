// Primitive mesh generators. Every shape is built so that triangles wind counter-clockwise
// seen from outside and each vertex normal points away from the surface.
#include "engine/render/primitives.h"

#include <cassert>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

MeshBounds ComputeBounds(const MeshData& mesh) {
  MeshBounds bounds;
  if (mesh.positions.empty()) return bounds;
  bounds.min = bounds.max = mesh.positions.front();
  for (const glm::vec3& p : mesh.positions) {
    bounds.min = glm::min(bounds.min, p);
    bounds.max = glm::max(bounds.max, p);
  }
  return bounds;
}

namespace primitives {
namespace {

constexpr float kPi = 3.14159265358979f;

// One flat face: the axes satisfy cross(u, v) == normal; u and v carry the half extents.
void AddFlatFace(MeshData& mesh, const glm::vec3& centre, const glm::vec3& normal, const glm::vec3& u,
                 const glm::vec3& v) {
  const std::uint32_t a = mesh.AddVertex(centre - u - v, normal);
  const std::uint32_t b = mesh.AddVertex(centre + u - v, normal);
  const std::uint32_t c = mesh.AddVertex(centre + u + v, normal);
  const std::uint32_t d = mesh.AddVertex(centre - u + v, normal);
  mesh.AddTriangle(a, b, c);
  mesh.AddTriangle(a, c, d);
}

// The six faces of a box as (normal, u, v) with cross(u, v) == normal.
struct FaceFrame {
  glm::vec3 normal, u, v;
};
constexpr FaceFrame kBoxFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

// A surface of revolution around Y from rows of (ring radius, height, normal in the radial plane).
// Rows run from top to bottom; a row of radius 0 is a pole and its degenerate triangles are left out.
struct LatheRow {
  float radius;
  float y;
  float normalRadial;
  float normalY;
};

void AddLathe(MeshData& mesh, const LatheRow* rows, int rowCount, int segments) {
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (int k = 0; k < rowCount; ++k) {
    for (int i = 0; i <= segments; ++i) {
      const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
      const float c = std::cos(angle), s = std::sin(angle);
      const LatheRow& row = rows[k];
      mesh.AddVertex({row.radius * c, row.y, row.radius * s},
                     glm::normalize(glm::vec3(row.normalRadial * c, row.normalY, row.normalRadial * s)));
    }
  }
  for (int k = 0; k + 1 < rowCount; ++k) {
    const std::uint32_t top = base + static_cast<std::uint32_t>(k) * columns;
    const std::uint32_t bottom = top + columns;
    const bool topIsPole = rows[k].radius == 0.0f;
    const bool bottomIsPole = rows[k + 1].radius == 0.0f;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
      if (!bottomIsPole) mesh.AddTriangle(bottom + i, top + i + 1, bottom + i + 1);
      if (!topIsPole) mesh.AddTriangle(bottom + i, top + i, top + i + 1);
    }
  }
}

// A flat fan or ring in the plane y = height facing up (normalY = 1) or down (normalY = -1).
void AddFlatRing(MeshData& mesh, float innerRadius, float outerRadius, float height, float normalY,
                 int segments) {
  const glm::vec3 normal(0.0f, normalY, 0.0f);
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  const bool fan = innerRadius == 0.0f;
  if (fan) mesh.AddVertex({0.0f, height, 0.0f}, normal);
  for (int i = 0; i <= segments; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float c = std::cos(angle), s = std::sin(angle);
    mesh.AddVertex({outerRadius * c, height, outerRadius * s}, normal);
    if (!fan) mesh.AddVertex({innerRadius * c, height, innerRadius * s}, normal);
  }
  const bool up = normalY > 0.0f;
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
    if (fan) {
      const std::uint32_t centre = base, a = base + 1 + i, b = base + 2 + i;
      up ? mesh.AddTriangle(centre, b, a) : mesh.AddTriangle(centre, a, b);
    } else {
      const std::uint32_t outerA = base + 2 * i, innerA = outerA + 1, outerB = outerA + 2, innerB = outerA + 3;
      if (up) {
        mesh.AddTriangle(innerA, outerB, outerA);
        mesh.AddTriangle(innerA, innerB, outerB);
      } else {
        mesh.AddTriangle(innerA, outerA, outerB);
        mesh.AddTriangle(innerA, outerB, innerB);
      }
    }
  }
}

}  // namespace

MeshData Box(const glm::vec3& size) {
  MeshData mesh;
  const glm::vec3 half = size * 0.5f;
  for (const FaceFrame& f : kBoxFaces) {
    AddFlatFace(mesh, f.normal * half, f.normal, f.u * half, f.v * half);
  }
  return mesh;
}

MeshData RoundedBox(const glm::vec3& size, float radius, int segments) {
  const glm::vec3 half = size * 0.5f;
  assert(radius > 0.0f && radius <= std::fmin(half.x, std::fmin(half.y, half.z)) && segments >= 1);
  // Each face is a grid whose lines near the edges are spaced so that the rounded band gets
  // evenly spaced angles: the grid point is pushed onto a sphere of the radius around the
  // nearest point of the inner (shrunk) box.
  MeshData mesh;
  const int perAxis = 2 * (segments + 1);
  const auto coordinate = [&](int index, float halfExtent) {
    const int k = index <= segments ? segments - index : index - segments - 1;
    const float angle = (kPi / 4.0f) * static_cast<float>(k) / static_cast<float>(segments);
    const float offset = (halfExtent - radius) + radius * std::tan(angle);
    return index <= segments ? -offset : offset;
  };
  const glm::vec3 inner = half - glm::vec3(radius);
  for (const FaceFrame& f : kBoxFaces) {
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    const float halfU = glm::dot(glm::abs(f.u), half), halfV = glm::dot(glm::abs(f.v), half);
    for (int j = 0; j < perAxis; ++j) {
      for (int i = 0; i < perAxis; ++i) {
        const glm::vec3 onFace = f.normal * glm::dot(glm::abs(f.normal), half) +
                                 f.u * coordinate(i, halfU) + f.v * coordinate(j, halfV);
        const glm::vec3 core = glm::clamp(onFace, -inner, inner);
        const glm::vec3 normal = glm::normalize(onFace - core);
        mesh.AddVertex(core + normal * radius, normal);
      }
    }
    for (int j = 0; j + 1 < perAxis; ++j) {
      for (int i = 0; i + 1 < perAxis; ++i) {
        const std::uint32_t a = base + static_cast<std::uint32_t>(j * perAxis + i);
        const std::uint32_t b = a + 1, d = a + static_cast<std::uint32_t>(perAxis), c = d + 1;
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(a, c, d);
      }
    }
  }
  return mesh;
}

MeshData Cylinder(float radius, float height, int segments) {
  assert(radius > 0.0f && height > 0.0f && segments >= 3);
  MeshData mesh;
  const float h = height * 0.5f;
  const LatheRow side[2] = {{radius, h, 1.0f, 0.0f}, {radius, -h, 1.0f, 0.0f}};
  AddLathe(mesh, side, 2, segments);
  AddFlatRing(mesh, 0.0f, radius, h, 1.0f, segments);
  AddFlatRing(mesh, 0.0f, radius, -h, -1.0f, segments);
  return mesh;
}

MeshData Cone(float radius, float height, int segments) {
  assert(radius > 0.0f && height > 0.0f && segments >= 3);
  MeshData mesh;
  const float h = height * 0.5f;
  // The slope normal: perpendicular to the side line from the rim up to the apex.
  const LatheRow side[2] = {{0.0f, h, height, radius}, {radius, -h, height, radius}};
  AddLathe(mesh, side, 2, segments);
  AddFlatRing(mesh, 0.0f, radius, -h, -1.0f, segments);
  return mesh;
}

MeshData Sphere(float radius, int rings, int segments) {
  assert(radius > 0.0f && rings >= 2 && segments >= 3);
  MeshData mesh;
  std::vector<LatheRow> rows;
  for (int k = 0; k <= rings; ++k) {
    const float polar = kPi * static_cast<float>(k) / static_cast<float>(rings);
    const float s = k == 0 || k == rings ? 0.0f : std::sin(polar), c = std::cos(polar);
    rows.push_back({radius * s, radius * c, s, c});
  }
  AddLathe(mesh, rows.data(), static_cast<int>(rows.size()), segments);
  return mesh;
}

MeshData Capsule(float radius, float height, int ringsPerCap, int segments) {
  assert(radius > 0.0f && height >= 2.0f * radius && ringsPerCap >= 1 && segments >= 3);
  MeshData mesh;
  const float halfBody = height * 0.5f - radius;
  std::vector<LatheRow> rows;
  for (int cap = 0; cap < 2; ++cap) {
    for (int k = 0; k <= ringsPerCap; ++k) {
      const int step = cap * ringsPerCap + k;  // 0 at the top pole, 2 * ringsPerCap at the bottom
      const float polar = kPi * 0.5f * static_cast<float>(step) / static_cast<float>(ringsPerCap);
      const bool pole = step == 0 || step == 2 * ringsPerCap;
      const float s = pole ? 0.0f : std::sin(polar), c = std::cos(polar);
      rows.push_back({radius * s, radius * c + (cap == 0 ? halfBody : -halfBody), s, c});
    }
  }
  AddLathe(mesh, rows.data(), static_cast<int>(rows.size()), segments);
  return mesh;
}

MeshData Plane(float size) {
  MeshData mesh;
  const float h = size * 0.5f;
  AddFlatFace(mesh, glm::vec3(0.0f), {0, 1, 0}, {h, 0, 0}, {0, 0, -h});
  return mesh;
}

MeshData Quad(float size) {
  MeshData mesh;
  const float h = size * 0.5f;
  AddFlatFace(mesh, glm::vec3(0.0f), {0, 0, 1}, {h, 0, 0}, {0, h, 0});
  return mesh;
}

MeshData Disc(float radius, int segments) {
  assert(radius > 0.0f && segments >= 3);
  MeshData mesh;
  AddFlatRing(mesh, 0.0f, radius, 0.0f, 1.0f, segments);
  return mesh;
}

MeshData Ring(float innerRadius, float outerRadius, int segments) {
  assert(innerRadius > 0.0f && innerRadius < outerRadius && segments >= 3);
  MeshData mesh;
  AddFlatRing(mesh, innerRadius, outerRadius, 0.0f, 1.0f, segments);
  return mesh;
}

}  // namespace primitives
}  // namespace engine
