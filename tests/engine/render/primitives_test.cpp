// Primitive meshes: triangle counts, index ranges, unit normals, outward normals and windings.
#include "engine/render/primitives.h"

#include <cmath>
#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks generated meshes against a table of expected triangle counts and bounds. Each row holds a
// callable that builds its mesh inside the test body, and one parameterised test checks the array
// sizes first, then bounds, normals and winding, because the later steps index those arrays. Open
// shapes skip the outward-normal check, since a flat sheet has no inside; a separate test compares
// their normals with a fixed axis instead.
struct PrimitiveCase {
  std::string name;
  std::function<MeshData()> make;
  std::size_t triangles;
  bool closed;        // a solid: normals point away from its centre
  glm::vec3 extent;   // expected bounds size
};

// Failure messages name the case, not its bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* out) { *out << c.name; }

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, IsWellFormed) {
  const PrimitiveCase& c = GetParam();
  const MeshData mesh = c.make();
  // The vertex loop below reads both arrays with one index, so a size mismatch has to end the test
  // here.
  ASSERT_EQ(mesh.positions.size(), mesh.normals.size());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  EXPECT_EQ(mesh.triangleCount(), c.triangles);

  const MeshBounds bounds = ComputeBounds(mesh);
  const glm::vec3 size = bounds.max - bounds.min;
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], c.extent[axis], 1e-4f) << "axis " << axis;
  // Shapes must be centred on the origin, so the midpoint of the bounds has to be near zero.
  const glm::vec3 centre = (bounds.min + bounds.max) * 0.5f;
  EXPECT_NEAR(glm::length(centre), 0.0f, 1e-4f);

  for (std::size_t i = 0; i < mesh.normals.size(); ++i) {
    ASSERT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-4f) << "vertex " << i;
    if (c.closed) {
      // A box corner at (0.5, 0.5, 0.5) with normal (1, 0, 0) gives 0.5; a result below the
      // rounding allowance means the normal points into the solid.
      EXPECT_GE(glm::dot(mesh.normals[i], mesh.positions[i] - centre), -1e-4f) << "inward normal at vertex " << i;
    }
  }
  for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
    const std::uint32_t a = mesh.indices[t * 3], b = mesh.indices[t * 3 + 1], d = mesh.indices[t * 3 + 2];
    // Indices are checked before they are used to read positions, and a bad one ends the test.
    ASSERT_LT(std::max({a, b, d}), mesh.positions.size());
    const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[d] - mesh.positions[a]);
    // This length is twice the triangle's area. A zero area has no direction to compare and would
    // fail the strict check below.
    if (glm::length(face) < 1e-7f) continue;  // degenerate strips of a rounded box with full radius
    const glm::vec3 average = mesh.normals[a] + mesh.normals[b] + mesh.normals[d];
    EXPECT_GT(glm::dot(face, average), 0.0f) << "triangle " << t << " winds against its normals";
  }
}

// Counts are written as products of the subdivisions: Sphere(1.0f, 2, 4) expects 2 * 4 * 1 = 8
// triangles and bounds 2 units wide.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveTest,
    ::testing::Values(
        PrimitiveCase{"Box", [] { return primitives::Box(); }, 12, true, glm::vec3(1.0f)},
        PrimitiveCase{"BoxSized", [] { return primitives::Box({2, 1, 0.5f}); }, 12, true, {2, 1, 0.5f}},
        PrimitiveCase{"RoundedBox", [] { return primitives::RoundedBox(); }, 6 * 2 * 7 * 7, true, glm::vec3(1.0f)},
        PrimitiveCase{"RoundedBoxFullRadius", [] { return primitives::RoundedBox(glm::vec3(1.0f), 0.5f, 2); },
                      6 * 2 * 5 * 5, true, glm::vec3(1.0f)},
        PrimitiveCase{"Cylinder", [] { return primitives::Cylinder(); }, 4 * 24, true, glm::vec3(1.0f)},
        PrimitiveCase{"Cone", [] { return primitives::Cone(); }, 2 * 24, true, glm::vec3(1.0f)},
        PrimitiveCase{"Sphere", [] { return primitives::Sphere(); }, 2 * 24 * 11, true, glm::vec3(1.0f)},
        PrimitiveCase{"SphereCoarse", [] { return primitives::Sphere(1.0f, 2, 4); }, 2 * 4 * 1, true,
                      glm::vec3(2.0f)},
        PrimitiveCase{"Capsule", [] { return primitives::Capsule(); }, 4 * 6 * 24, true, {0.5f, 1.0f, 0.5f}},
        PrimitiveCase{"CapsuleAsSphere", [] { return primitives::Capsule(0.5f, 1.0f, 3, 8); }, 4 * 3 * 8, true,
                      glm::vec3(1.0f)},
        PrimitiveCase{"Plane", [] { return primitives::Plane(); }, 2, false, {1, 0, 1}},
        PrimitiveCase{"Quad", [] { return primitives::Quad(); }, 2, false, {1, 1, 0}},
        PrimitiveCase{"Disc", [] { return primitives::Disc(); }, 32, false, {1, 0, 1}},
        PrimitiveCase{"Ring", [] { return primitives::Ring(); }, 64, false, {1, 0, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(PrimitiveFlatShapes, FaceTheirDocumentedAxis) {
  const struct {
    MeshData mesh;
    glm::vec3 normal;
  } cases[] = {{primitives::Plane(), {0, 1, 0}},
               {primitives::Quad(), {0, 0, 1}},
               {primitives::Disc(), {0, 1, 0}},
               {primitives::Ring(), {0, 1, 0}}};
  for (const auto& c : cases) {
    // Unit vectors have a dot product of 1 only when they point the same way, so a flipped normal
    // gives -1.
    for (const glm::vec3& n : c.mesh.normals) EXPECT_NEAR(glm::dot(n, c.normal), 1.0f, 1e-6f);
  }
}

}  // namespace
}  // namespace engine
