// A perspective camera: its view and projection matrices, and the mapping between screen pixels
// and world space. Axes follow the scene transforms: left-handed, local +X right, +Y up and +Z
// forward (the camera looks along its local +Z); world up is +Y and the board lies in the XZ
// plane. Screen pixels have their origin at the bottom-left corner of the viewport.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/ray.h"

namespace engine {

class Camera {
 public:
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // world rotation, unit length
  float fieldOfView = 60.0f;                    // vertical, degrees, in (0, 180)
  float nearClip = 0.3f;                        // world units, > 0
  float farClip = 1000.0f;                      // world units, > nearClip
  glm::vec2 viewportSize{1280.0f, 720.0f};      // pixels, both > 0

  // Unit axes of the camera in world space.
  [[nodiscard]] glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }
  [[nodiscard]] glm::vec3 Right() const { return rotation * glm::vec3(1, 0, 0); }
  [[nodiscard]] glm::vec3 Up() const { return rotation * glm::vec3(0, 1, 0); }
  // Viewport width over height.
  [[nodiscard]] float Aspect() const { return viewportSize.x / viewportSize.y; }

  // World to view space; view space keeps the camera's axes (x right, y up, z forward).
  [[nodiscard]] glm::mat4 ViewMatrix() const;
  // View space to GL clip space (depth -1 at nearClip, +1 at farClip).
  // Through these two matrices a face whose right-hand-rule normal, cross(b - a, c - a), points
  // at the camera appears clockwise on screen: the renderer's front face is GL_CW.
  [[nodiscard]] glm::mat4 ProjectionMatrix() const;

  // Pixels (x, y from the bottom-left) of a world point, z = its depth in front of the camera
  // in world units (negative behind it; x and y only mean something while z > 0).
  [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // Inverse of WorldToScreenPoint: the world point at pixel (x, y) and depth z world units.
  [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // The ray from the near plane through a pixel, pointing away from the camera.
  [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& screen) const;

 private:
  // View-space direction (z = 1) through a pixel.
  [[nodiscard]] glm::vec3 ViewDirectionThrough(const glm::vec2& screen) const;
};

}  // namespace engine
