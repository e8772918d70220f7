// A half-line in world space: what a screen point becomes when it is cast into the scene.
// Plain data on glm; physics queries take its origin and direction.
#pragma once

#include <glm/vec3.hpp>

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

  // The point `distance` world units along the ray.
  [[nodiscard]] glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
