// Meshes on the GPU, addressed by small handles: the primitive set is uploaded once at start,
// and callers may add meshes of their own (uploaded at once, kept until the library goes).
// Needs a current OpenGL ES 3 context for every call that touches the GPU and for destruction.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/mesh_data.h"

namespace engine {

// The shapes every library holds, at fixed handles (see primitives.h for their sizes).
enum class PrimitiveMesh : std::uint16_t {
  Box,
  RoundedBox,
  Cylinder,
  Cone,
  Sphere,
  Capsule,
  Plane,
  Quad,
  Disc,
  Ring,
  // Coarser sphere and capsule for small parts seen from afar (a character's head, arms, legs).
  LowSphere,
  LowCapsule,
  Count
};

// The mesh of a primitive as the library uploads it (CPU side, for drawing it elsewhere too).
[[nodiscard]] MeshData PrimitiveMeshData(PrimitiveMesh primitive);

// Names a mesh of a MeshLibrary. A primitive converts to its handle implicitly.
struct MeshHandle {
  static constexpr std::uint16_t kInvalid = 0xFFFF;
  std::uint16_t index = kInvalid;

  constexpr MeshHandle() = default;
  constexpr explicit MeshHandle(std::uint16_t i) : index(i) {}
  constexpr MeshHandle(PrimitiveMesh p) : index(static_cast<std::uint16_t>(p)) {}  // NOLINT: implicit on purpose
  [[nodiscard]] constexpr bool valid() const { return index != kInvalid; }
  friend constexpr bool operator==(MeshHandle a, MeshHandle b) { return a.index == b.index; }
};

// One uploaded mesh: a vertex array with interleaved position + normal and its index buffer.
struct GpuMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
  GLenum indexType = GL_UNSIGNED_SHORT;
  MeshBounds bounds;
};

class MeshLibrary {
 public:
  // Vertex attribute locations shared with the shaders.
  static constexpr GLuint kPositionAttribute = 0;
  static constexpr GLuint kNormalAttribute = 1;

  MeshLibrary() = default;
  ~MeshLibrary();
  MeshLibrary(const MeshLibrary&) = delete;
  MeshLibrary& operator=(const MeshLibrary&) = delete;

  // Uploads the primitive set at the handles of PrimitiveMesh; call once, first.
  void UploadPrimitives();
  // Uploads a mesh and returns its handle. The mesh must be non-empty with one normal per position.
  MeshHandle Add(const MeshData& mesh);
  // The mesh behind a handle, or nullptr for an unknown handle.
  [[nodiscard]] const GpuMesh* Find(MeshHandle handle) const;
  [[nodiscard]] std::size_t size() const { return meshes_.size(); }
  // Bounds of every mesh, indexed by handle.
  [[nodiscard]] std::span<const MeshBounds> bounds() const { return bounds_; }

 private:
  std::vector<GpuMesh> meshes_;
  std::vector<MeshBounds> bounds_;
};

}  // namespace engine
