// Point coverage and bounds of navigation obstacles, in floor coordinates (x, z).
#include "engine/nav/nav_obstacle.h"

#include <cmath>

namespace engine {

namespace {

// The world offset d expressed in the box's own frame (undoing its yaw about +Y).
glm::vec2 ToBoxFrame(const NavObstacle& box, glm::vec2 d) {
  const float yaw = glm::radians(box.yawDegrees);
  const float c = std::cos(yaw);
  const float s = std::sin(yaw);
  // A yaw of θ maps local (x, z) to world (c·x + s·z, −s·x + c·z); this is its inverse.
  return {c * d.x - s * d.y, s * d.x + c * d.y};
}

}  // namespace

bool NavObstacleCovers(const NavObstacle& obstacle, glm::vec2 p, float inflate) {
  const glm::vec2 d = p - obstacle.center;
  if (obstacle.shape == NavObstacleShape::Circle) {
    const float r = obstacle.radius + inflate;
    return glm::dot(d, d) <= r * r;
  }
  const glm::vec2 local = ToBoxFrame(obstacle, d);
  const glm::vec2 outside = glm::max(glm::abs(local) - obstacle.halfExtents, glm::vec2(0.0f));
  return glm::dot(outside, outside) <= inflate * inflate;
}

void NavObstacleBounds(const NavObstacle& obstacle, float inflate, glm::vec2& outMin, glm::vec2& outMax) {
  glm::vec2 half;
  if (obstacle.shape == NavObstacleShape::Circle) {
    half = glm::vec2(obstacle.radius);
  } else {
    const float yaw = glm::radians(obstacle.yawDegrees);
    const float c = std::abs(std::cos(yaw));
    const float s = std::abs(std::sin(yaw));
    half = {c * obstacle.halfExtents.x + s * obstacle.halfExtents.y,
            s * obstacle.halfExtents.x + c * obstacle.halfExtents.y};
  }
  half += glm::vec2(inflate);
  outMin = obstacle.center - half;
  outMax = obstacle.center + half;
}

}  // namespace engine
