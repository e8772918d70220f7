// Camera component.
#include "engine/world/camera_component.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen.h"

namespace engine {

// Each call builds a fresh Camera from the transform, the fields and the current screen size, so
// no cached view can go stale. The main camera is found by one scan that ends at the first tagged
// camera and otherwise falls back to the first one met.
Camera CameraComponent::ToCamera() const {
  Camera c;
  c.position = transform().position();
  c.rotation = transform().rotation();
  c.fieldOfView = fieldOfView;
  const glm::vec2 size = screen().size();
  const float aspect = size.y > 0 ? size.x / size.y : 1.0f;
  if (minAspect > 0 && aspect > 0 && aspect < minAspect) {
    // Keep the horizontal half-angle the view has at minAspect.
    const float halfWidth = std::tan(glm::radians(fieldOfView) * 0.5f) * minAspect;
    // At fieldOfView 60 and minAspect 0.5625, an aspect of 0.45 gives halfWidth 0.325 and a
    // vertical view of about 71.6 degrees.
    c.fieldOfView = glm::degrees(2.0f * std::atan(halfWidth / aspect));
  }
  c.nearClip = nearClip;
  c.farClip = farClip;
  c.viewportSize = screen().size();
  return c;
}

CameraComponent* CameraComponent::main(Scene& scene) {
  CameraComponent* first = nullptr;
  CameraComponent* tagged = nullptr;
  scene.ForEachObjectOfType<CameraComponent>([&](CameraComponent* c) {
    if (c->gameObject().CompareTag("MainCamera")) {
      tagged = c;
      return false;
    }
    if (!first) first = c;
    return true;
  });
  return tagged ? tagged : first;
}

}  // namespace engine
