// Paths on a NavFloor: detours around obstacles, switching obstacles, nearest reachable ends,
// corner cutting and determinism.
#include "engine/nav/nav_floor.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

float PathLength(const std::vector<glm::vec3>& path) {
  float total = 0.0f;
  for (size_t i = 1; i < path.size(); ++i) total += glm::distance(path[i - 1], path[i]);
  return total;
}

// True when some point sampled along the path lies inside the obstacle's own shape.
bool PathTouches(const std::vector<glm::vec3>& path, const NavObstacle& obstacle) {
  for (size_t i = 1; i < path.size(); ++i) {
    for (int k = 0; k <= 100; ++k) {
      const glm::vec3 p = glm::mix(path[i - 1], path[i], static_cast<float>(k) / 100.0f);
      if (NavObstacleCovers(obstacle, {p.x, p.z}, 0.0f)) return true;
    }
  }
  return false;
}

TEST(NavFloor, PathGoesAroundAnObstacleInFewCorners) {
  NavFloor floor({});
  const NavObstacleId wall = floor.AddBox({0, 0, 0}, {5.0f, 0.5f});
  const glm::vec3 from{0, 0, -5}, to{0, 0, 5};

  std::vector<glm::vec3> path;
  EXPECT_EQ(floor.FindPath(from, to, path), NavPathStatus::Complete);
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path.front(), from);
  EXPECT_EQ(path.back(), to);
  EXPECT_FALSE(PathTouches(path, floor.obstacle(wall)));
  // Pulled tight: a couple of corners at the wall's end, not a staircase of cells.
  EXPECT_LE(path.size(), 5u);
  const float viaWallEnd = 2.0f * glm::distance(glm::vec2(0, -5), glm::vec2(5.3f, -0.8f)) + 1.6f;
  EXPECT_LT(PathLength(path), viaWallEnd * 1.05f);
}

TEST(NavFloor, SwitchingAnObstacleOffOpensTheWayAndOnBlocksItAgain) {
  NavFloor floor({});
  // A wall across the floor with a gap at x in (6, 10).
  const NavObstacleId wall = floor.AddBox({-2, 0, 0}, {8.0f, 0.5f});
  const glm::vec3 from{0, 0, -5}, to{0, 0, 5};

  const float around = PathLength(floor.FindPath(from, to));
  EXPECT_GT(around, 14.0f);
  (void)floor.FindPath(to, from);
  EXPECT_EQ(floor.rebuildCount(), 1) << "queries without obstacle changes reuse the grid";

  floor.SetObstacleEnabled(wall, false);
  const std::vector<glm::vec3> straight = floor.FindPath(from, to);
  EXPECT_EQ(straight.size(), 2u);
  EXPECT_FLOAT_EQ(PathLength(straight), 10.0f);

  floor.SetObstacleEnabled(wall, true);
  EXPECT_FLOAT_EQ(PathLength(floor.FindPath(from, to)), around);
  EXPECT_EQ(floor.rebuildCount(), 3);
}

TEST(NavFloor, ObstaclesBlockWhereTheyStand) {
  NavFloorSettings settings;
  settings.agentRadius = 0.3f;
  NavFloor floor(settings);
  const NavObstacleId turned = floor.AddBox({0, 0, 0}, {2.0f, 0.25f}, 90.0f);  // now long along z
  const NavObstacleId round = floor.AddCircle({5, 0, 5}, 1.0f);
  struct Case {
    glm::vec3 point;
    bool walkable;
  };
  const Case cases[] = {
      {{0, 0, 1.5f}, false},     // along the turned box's long side
      {{1.5f, 0, 0}, true},      // where it would be had it not turned
      {{0.4f, 0, 0}, false},     // within the agent radius of its face
      {{6.5f, 0, 5}, true},      // outside circle plus radius (1.3)
      {{5.2f, 0, 5}, false},     // inside the circle's inflated rim
      {{9.8f, 0, 0}, false},     // closer than the agent radius to the floor's edge
      {{12.0f, 0, 0}, false},    // off the floor
  };
  for (const Case& c : cases) {
    EXPECT_EQ(floor.IsWalkable(c.point), c.walkable) << c.point.x << "," << c.point.z;
  }

  floor.MoveObstacle(turned, {1.5f, 0, 0}, 90.0f);
  floor.MoveObstacle(round, {-5, 0, -5});
  EXPECT_TRUE(floor.IsWalkable({0, 0, 1.5f}));
  EXPECT_FALSE(floor.IsWalkable({1.5f, 0, 1.5f}));
  EXPECT_TRUE(floor.IsWalkable({5.2f, 0, 5}));
  EXPECT_FALSE(floor.IsWalkable({-5, 0, -5}));
}

TEST(NavFloor, UnreachableDestinationsEndAtTheNearestReachablePoint) {
  const float radius = NavFloorSettings{}.agentRadius;
  const float cell = NavFloorSettings{}.cellSize;
  struct Case {
    std::string name;
    std::function<void(NavFloor&)> build;
    glm::vec3 target;
    float expectedGap;  // distance from target to the true nearest standing point
  };
  const std::vector<Case> cases = {
      {"inside a box", [](NavFloor& f) { f.AddBox({0, 0, 2}, {2.0f, 1.0f}); }, {0, 0, 2.8f}, 0.2f + radius},
      {"inside a circle", [](NavFloor& f) { f.AddCircle({3, 0, 3}, 1.0f); }, {3.5f, 0, 3}, 0.5f + radius},
      {"off the floor", [](NavFloor&) {}, {15, 0, 0}, 5.0f + radius},
      {"in a closed room",
       [](NavFloor& f) {
         f.AddBox({5, 0, 3}, {2.25f, 0.25f});
         f.AddBox({5, 0, 7}, {2.25f, 0.25f});
         f.AddBox({3, 0, 5}, {0.25f, 2.25f});
         f.AddBox({7, 0, 5}, {0.25f, 2.25f});
       },
       {5, 0, 5}, 2.25f + radius},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavFloor floor({});
    c.build(floor);
    std::vector<glm::vec3> path;
    EXPECT_EQ(floor.FindPath({0, 0, -8}, c.target, path), NavPathStatus::Partial);
    ASSERT_GE(path.size(), 2u);
    EXPECT_TRUE(floor.IsWalkable(path.back()));
    EXPECT_NEAR(glm::distance(path.back(), c.target), c.expectedGap, cell);
    // Walking on from the end point goes nowhere new: it already is the nearest point.
    const std::vector<glm::vec3> again = floor.FindPath(path.back(), c.target);
    EXPECT_LT(PathLength(again), 1e-3f);
  }
}

TEST(NavFloor, AStartInsideAnObstacleStepsOutFirst) {
  NavFloor floor({});
  floor.AddBox({0, 0, 0}, {1.0f, 1.0f});
  const glm::vec3 from{0.2f, 0, 0.1f}, to{0, 0, 6};
  const std::vector<glm::vec3> path = floor.FindPath(from, to);
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path[0], from);
  EXPECT_TRUE(floor.IsWalkable(path[1]));
  EXPECT_EQ(path.back(), to);
}

TEST(NavFloor, NeverSlipsBetweenCellsTouchingAtACorner) {
  // Unit cells, no inflation: two blocked cells meet only at the corner (2, 2).
  NavFloorSettings settings;
  settings.min = {0, 0};
  settings.max = {4, 4};
  settings.cellSize = 1.0f;
  settings.agentRadius = 0.0f;
  NavFloor floor(settings);
  floor.AddCircle({1.5f, 0, 2.5f}, 0.1f);
  floor.AddCircle({2.5f, 0, 1.5f}, 0.1f);

  const std::vector<glm::vec3> path = floor.FindPath({1.5f, 0, 1.5f}, {2.5f, 0, 2.5f});
  ASSERT_GE(path.size(), 3u);
  EXPECT_GT(PathLength(path), 2.0f);  // the diagonal through the corner would be 1.41
  // Nor does a straight sight line through that corner count as open.
  EXPECT_FALSE(floor.grid().LineOfSight({0.5f, 0.5f}, {3.5f, 3.5f}));
  EXPECT_TRUE(floor.grid().LineOfSight({0.5f, 0.5f}, {3.5f, 0.5f}));
}

TEST(NavFloor, SameQueriesGiveTheSamePaths) {
  const auto build = [](NavFloor& f) {
    f.AddBox({0, 0, 0}, {3.0f, 0.5f}, 30.0f);
    f.AddCircle({-3, 0, 4}, 1.2f);
    f.AddBox({4, 0, 6}, {1.0f, 2.0f}, -15.0f);
  };
  NavFloor a({}), b({});
  build(a);
  build(b);
  const std::vector<glm::vec3> first = a.FindPath({-6, 0, -9}, {5, 0, 12});
  EXPECT_EQ(a.FindPath({-6, 0, -9}, {5, 0, 12}), first);
  EXPECT_EQ(b.FindPath({-6, 0, -9}, {5, 0, 12}), first);
}

}  // namespace
}  // namespace engine
