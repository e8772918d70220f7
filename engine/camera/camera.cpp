// Camera maths. Projection uses GLM's left-handed, minus-one-to-one clip space so that view
// space can keep the scene's +Z forward while the result is ordinary GL clip space.
#include "engine/camera/camera.h"

#include <cassert>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// Keeps the perspective divide finite for points on the camera's plane.
constexpr float kMinDepth = 1e-6f;

}  // namespace

// Inverts the camera's placement. The conjugate equals the inverse only for a unit quaternion, so
// rotation must stay normalised. glm::translate multiplies on the right, so a point is first moved
// by -position and then rotated.
glm::mat4 Camera::ViewMatrix() const {
  const glm::mat4 inverseRotation = glm::mat4_cast(glm::conjugate(rotation));
  return glm::translate(inverseRotation, -position);
}

glm::mat4 Camera::ProjectionMatrix() const {
  assert(fieldOfView > 0.0f && fieldOfView < 180.0f && "field of view out of range");
  assert(nearClip > 0.0f && farClip > nearClip && "clip planes out of order");
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 view = glm::conjugate(rotation) * (world - position);
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  float depth = view.z;
  // Clamps only the divisor and keeps its sign; the returned z is still the raw view.z.
  if (std::fabs(depth) < kMinDepth) depth = depth < 0.0f ? -kMinDepth : kMinDepth;
  const float ndcX = view.x / (depth * tanHalf * Aspect());
  const float ndcY = view.y / (depth * tanHalf);
  // Maps -1..1 to pixels: at 90 degrees tanHalf is 1, so a view point (0, 5, 10) has ndcY 0.5 and
  // lands at y = 0.75 * 720 = 540.
  return {(ndcX + 1.0f) * 0.5f * viewportSize.x, (ndcY + 1.0f) * 0.5f * viewportSize.y, view.z};
}

glm::vec3 Camera::ViewDirectionThrough(const glm::vec2& screen) const {
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float ndcX = 2.0f * screen.x / viewportSize.x - 1.0f;
  const float ndcY = 2.0f * screen.y / viewportSize.y - 1.0f;
  return {ndcX * tanHalf * Aspect(), ndcY * tanHalf, 1.0f};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  // Because the direction has z = 1, scaling by screen.z gives depth along the camera's forward
  // axis, not distance along the slanted line.
  const glm::vec3 view = ViewDirectionThrough(glm::vec2(screen)) * screen.z;
  return position + rotation * view;
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 view = ViewDirectionThrough(screen);
  Ray ray;
  // Needs the direction before normalising: times nearClip its z is exactly nearClip, which puts
  // the origin on the near plane.
  ray.origin = position + rotation * (view * nearClip);
  ray.direction = glm::normalize(rotation * view);
  return ray;
}

}  // namespace engine
