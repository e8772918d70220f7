// Shapes that block walking on a navigation floor: boxes turned about Y, and circles
// (upright cylinders). Plain data plus the one test the grid needs; relies on glm only.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

// Names one obstacle of a NavFloor. Ids start at 1 and are never reused; 0 is "none".
struct NavObstacleId {
  uint32_t value = 0;
  [[nodiscard]] bool valid() const { return value != 0; }
  friend bool operator==(NavObstacleId, NavObstacleId) = default;
};

enum class NavObstacleShape { Box, Circle };

struct NavObstacle {
  NavObstacleShape shape = NavObstacleShape::Box;
  glm::vec2 center{0.0f};       // on the floor: (world x, world z)
  glm::vec2 halfExtents{0.5f};  // box only: half size along its own x and z, world units
  float radius = 0.5f;          // circle only, world units
  float yawDegrees = 0.0f;      // box only: turn about +Y, as a transform's Euler y angle
  bool enabled = true;          // a switched-off obstacle blocks nothing
};

// True when the floor point p (x, z) lies within `inflate` units of the obstacle's shape.
[[nodiscard]] bool NavObstacleCovers(const NavObstacle& obstacle, glm::vec2 p, float inflate);

// Axis-aligned bounds (min, max) of the shape grown by `inflate`, on the floor plane.
void NavObstacleBounds(const NavObstacle& obstacle, float inflate, glm::vec2& outMin, glm::vec2& outMax);

}  // namespace engine
