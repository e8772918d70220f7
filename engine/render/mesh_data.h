// A triangle mesh on the CPU: positions, normals and indices (counter-clockwise front faces).
// Built by the primitive generators or by game code, then uploaded by MeshLibrary.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;     // one per position, unit length, pointing out of the surface
  std::vector<std::uint32_t> indices; // three per triangle, counter-clockwise seen from the front

  [[nodiscard]] std::size_t triangleCount() const { return indices.size() / 3; }
  // Appends a vertex and returns its index.
  std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal) {
    positions.push_back(position);
    normals.push_back(normal);
    return static_cast<std::uint32_t>(positions.size() - 1);
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
};

// Axis-aligned bounds of a mesh in its own space.
struct MeshBounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
};

// Bounds of every position; zero bounds for an empty mesh.
[[nodiscard]] MeshBounds ComputeBounds(const MeshData& mesh);

}  // namespace engine
