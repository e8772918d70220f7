// Ribbon meshes: vertex layout, width and facing along a curve, and the empty cases.
#include "engine/spline/ribbon.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace engine {
namespace {

TEST(Ribbon, StraightRibbonLayout) {
  const Spline spline({{0, 0, 0}, {0, 0, 4}});
  const RibbonMesh mesh = BuildRibbon(spline, 0.5f, {0, 1, 0}, 4);
  ASSERT_EQ(mesh.positions.size(), 10u);
  ASSERT_EQ(mesh.normals.size(), 10u);
  ASSERT_EQ(mesh.uvs.size(), 10u);
  ASSERT_EQ(mesh.indices.size(), 24u);
  // Travelling along +Z with +Y up, the right-hand side is +X.
  EXPECT_EQ(mesh.positions[0], glm::vec3(-0.25f, 0, 0));
  EXPECT_EQ(mesh.positions[1], glm::vec3(0.25f, 0, 0));
  EXPECT_EQ(mesh.positions[9], glm::vec3(0.25f, 0, 4));
  EXPECT_EQ(mesh.uvs[0], glm::vec2(0, 0));
  EXPECT_EQ(mesh.uvs[9], glm::vec2(1, 8));  // v runs in widths: 4 / 0.5
}

TEST(Ribbon, CurvedRibbonKeepsWidthAndFacesUp) {
  const Spline spline({{-3, 0, 0}, {0, 0, 3}, {3, 0, 0}});
  const RibbonMesh mesh = BuildRibbon(spline, 0.4f, {0, 1, 0}, 16);
  for (size_t i = 0; i < mesh.positions.size(); i += 2) {
    EXPECT_NEAR(glm::distance(mesh.positions[i], mesh.positions[i + 1]), 0.4f, 1e-5f);
    EXPECT_NEAR(glm::dot(mesh.normals[i], glm::vec3(0, 1, 0)), 1.0f, 1e-5f);
  }
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec3& a = mesh.positions[mesh.indices[i]];
    const glm::vec3& b = mesh.positions[mesh.indices[i + 1]];
    const glm::vec3& c = mesh.positions[mesh.indices[i + 2]];
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << i / 3;
  }
}

TEST(Ribbon, ZeroLengthSplineGivesEmptyMeshAndReusesStorage) {
  RibbonMesh mesh = BuildRibbon(Spline({{0, 0, 0}, {1, 0, 0}}), 1, {0, 1, 0}, 3);
  ASSERT_FALSE(mesh.indices.empty());
  BuildRibbon(Spline({{2, 0, 2}, {2, 0, 2}}), 1, {0, 1, 0}, 3, mesh);
  EXPECT_TRUE(mesh.positions.empty());
  EXPECT_TRUE(mesh.indices.empty());
}

}  // namespace
}  // namespace engine
