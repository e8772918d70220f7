// Ribbon meshes: vertex layout, width and facing along a curve, and the empty cases; the
// chevrons laid on top of them.
#include "engine/spline/ribbon.h"

#include <gtest/gtest.h>

#include <vector>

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

// The tip of each chevron (the vertex furthest along the travel), in order along the spline.
std::vector<glm::vec3> ChevronTips(const RibbonMesh& mesh, const glm::vec3& travel) {
  std::vector<glm::vec3> tips;
  for (size_t first = 0; first < mesh.positions.size(); first += 8) {
    glm::vec3 tip = mesh.positions[first];
    for (size_t i = first; i < first + 8; ++i)
      if (glm::dot(mesh.positions[i], travel) > glm::dot(tip, travel)) tip = mesh.positions[i];
    tips.push_back(tip);
  }
  return tips;
}

TEST(Chevrons, PointTheWayTheSplineRunsAndShiftWithThePhase) {
  struct Case {
    glm::vec3 from, to;
  };
  for (const Case& c : {Case{{0, 0, 0}, {10, 0, 0}}, Case{{10, 0, 0}, {0, 0, 0}}}) {
    const glm::vec3 travel = glm::normalize(c.to - c.from);
    const Spline spline({c.from, c.to});
    ChevronPattern pattern;
    pattern.spacing = 2.0f;
    pattern.size = 0.5f;
    pattern.margin = 1.0f;
    RibbonMesh mesh;
    BuildChevrons(spline, pattern, {0, 1, 0}, mesh);
    // Centres at 2, 4, 6, 8 from the start: 0 and 10 are inside the margin.
    const std::vector<glm::vec3> tips = ChevronTips(mesh, travel);
    ASSERT_EQ(tips.size(), 4u);
    EXPECT_NEAR(glm::dot(tips[0] - c.from, travel), 2.25f, 0.05f);  // the centre plus half its size
    // Two arms meet at the tip: every chevron is two quads facing up.
    EXPECT_EQ(mesh.indices.size(), 4u * 12u);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const glm::vec3& a = mesh.positions[mesh.indices[i]];
      const glm::vec3& b = mesh.positions[mesh.indices[i + 1]];
      const glm::vec3& d = mesh.positions[mesh.indices[i + 2]];
      EXPECT_GT(glm::cross(b - a, d - a).y, 0.0f) << "triangle " << i / 3;
    }
    // A quarter tile later every chevron sits half a unit further along.
    pattern.phase = 0.25f;
    BuildChevrons(spline, pattern, {0, 1, 0}, mesh);
    const std::vector<glm::vec3> later = ChevronTips(mesh, travel);
    ASSERT_EQ(later.size(), 4u);
    EXPECT_NEAR(glm::dot(later[0] - tips[0], travel), 0.5f, 1e-4f);
  }
}

TEST(Chevrons, NoneWithoutSpacingOrLength) {
  ChevronPattern pattern;
  pattern.spacing = 0.0f;
  RibbonMesh mesh;
  BuildChevrons(Spline({{0, 0, 0}, {5, 0, 0}}), pattern, {0, 1, 0}, mesh);
  EXPECT_TRUE(mesh.indices.empty());
  pattern.spacing = 1.0f;
  BuildChevrons(Spline({{1, 0, 1}, {1, 0, 1}}), pattern, {0, 1, 0}, mesh);
  EXPECT_TRUE(mesh.indices.empty());
}

}  // namespace
}  // namespace engine
