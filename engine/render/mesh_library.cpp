// GPU upload of meshes: one vertex array per mesh, 16-bit indices whenever they fit.
#include "engine/render/mesh_library.h"

#include <cassert>

#include "engine/render/primitives.h"

namespace engine {

// Copies CPU meshes into GL buffers and records each one in two parallel vectors, meshes_ and
// bounds_, so a handle is simply a position in both. UploadPrimitives passes every PrimitiveMesh
// value through PrimitiveMeshData into Add; it must run on an empty library, because the enum
// values double as handles. Entries are never removed, so a handle stays valid until the
// destructor deletes the GL objects.
MeshLibrary::~MeshLibrary() {
  for (GpuMesh& mesh : meshes_) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
  }
}

MeshData PrimitiveMeshData(PrimitiveMesh primitive) {
  switch (primitive) {
    case PrimitiveMesh::Box: return primitives::Box();
    case PrimitiveMesh::RoundedBox: return primitives::RoundedBox();
    case PrimitiveMesh::Cylinder: return primitives::Cylinder();
    case PrimitiveMesh::Cone: return primitives::Cone();
    case PrimitiveMesh::Sphere: return primitives::Sphere();
    case PrimitiveMesh::Capsule: return primitives::Capsule();
    case PrimitiveMesh::Plane: return primitives::Plane();
    case PrimitiveMesh::Quad: return primitives::Quad();
    case PrimitiveMesh::Disc: return primitives::Disc();
    case PrimitiveMesh::Ring: return primitives::Ring();
    // 7 rings and 12 segments make 8 rows of 13 vertices, 104 in all, and 144 triangles.
    case PrimitiveMesh::LowSphere: return primitives::Sphere(0.5f, 7, 12);
    case PrimitiveMesh::LowCapsule: return primitives::Capsule(0.25f, 1.0f, 2, 10);
    case PrimitiveMesh::Count: break;
  }
  assert(false && "not a primitive");
  // Reached only when asserts are compiled out; the empty mesh breaks Add's precondition.
  return {};
}

void MeshLibrary::UploadPrimitives() {
  assert(meshes_.empty() && "the primitives take the first handles");
  for (int i = 0; i < static_cast<int>(PrimitiveMesh::Count); ++i) Add(PrimitiveMeshData(static_cast<PrimitiveMesh>(i)));
  assert(meshes_.size() == static_cast<std::size_t>(PrimitiveMesh::Count));
}

MeshHandle MeshLibrary::Add(const MeshData& data) {
  assert(!data.positions.empty() && data.positions.size() == data.normals.size() && !data.indices.empty());
  // The last mesh accepted gets index 0xFFFE, so no real mesh shares kInvalid.
  assert(meshes_.size() < MeshHandle::kInvalid);
  GpuMesh mesh;
  mesh.bounds = ComputeBounds(data);
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());

  std::vector<float> interleaved;
  interleaved.reserve(data.positions.size() * 6);
  for (std::size_t i = 0; i < data.positions.size(); ++i) {
    const glm::vec3& p = data.positions[i];
    const glm::vec3& n = data.normals[i];
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  }

  glGenVertexArrays(1, &mesh.vertexArray);
  glBindVertexArray(mesh.vertexArray);
  glGenBuffers(1, &mesh.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(kPositionAttribute);
  // The attribute captures the buffer bound to GL_ARRAY_BUFFER at this call, so that bind must
  // come first. The stride is 24 bytes, with the normal starting at byte 12.
  glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(kNormalAttribute);
  glVertexAttribPointer(kNormalAttribute, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                        reinterpret_cast<const void*>(3 * sizeof(float)));

  glGenBuffers(1, &mesh.indexBuffer);
  // The vertex array remembers this binding, so it must be bound here for draws to find the
  // indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
  // With 65535 vertices the highest index is 65534, so 0xFFFF, the 16-bit primitive restart value,
  // never appears as an index.
  if (data.positions.size() <= 0xFFFF) {
    std::vector<std::uint16_t> shortIndices(data.indices.begin(), data.indices.end());
    mesh.indexType = GL_UNSIGNED_SHORT;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * sizeof(std::uint16_t)),
                 shortIndices.data(), GL_STATIC_DRAW);
  } else {
    mesh.indexType = GL_UNSIGNED_INT;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
  }
  // Unbinding first keeps later index buffer binds from changing this mesh's vertex array.
  glBindVertexArray(0);

  meshes_.push_back(mesh);
  bounds_.push_back(mesh.bounds);
  return MeshHandle(static_cast<std::uint16_t>(meshes_.size() - 1));
}

// The pointer goes into meshes_, so a later Add that reallocates the vector leaves it dangling;
// keep the handle instead.
const GpuMesh* MeshLibrary::Find(MeshHandle handle) const {
  return handle.index < meshes_.size() ? &meshes_[handle.index] : nullptr;
}

}  // namespace engine
