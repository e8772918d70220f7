// Camera component.
#include "engine/world/camera_component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

glm::vec2& ScreenSize::Get() {
  static glm::vec2 size{1080.0f, 1920.0f};
  return size;
}

Camera CameraComponent::ToCamera() const {
  Camera c;
  c.position = transform().position();
  c.rotation = transform().rotation();
  c.fieldOfView = fieldOfView;
  c.nearClip = nearClip;
  c.farClip = farClip;
  c.viewportSize = ScreenSize::Get();
  return c;
}

CameraComponent* CameraComponent::main(Scene& scene) {
  CameraComponent* first = nullptr;
  for (auto* c : scene.FindObjectsOfType<CameraComponent>()) {
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace engine
