// Camera component.
#include "engine/world/camera_component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen.h"

namespace engine {

Camera CameraComponent::ToCamera() const {
  Camera c;
  c.position = transform().position();
  c.rotation = transform().rotation();
  c.fieldOfView = fieldOfView;
  c.nearClip = nearClip;
  c.farClip = farClip;
  c.viewportSize = screen().size();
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
