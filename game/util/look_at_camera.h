// LookAtCamera: turns a world-space label so that its forward axis points at the mirror of the
// main camera's position through the origin, which keeps labels near the origin readable.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {
class CameraComponent;
}

class LookAtCamera : public engine::Component {
 public:
  BRIGADE_COMPONENT(LookAtCamera)

  engine::Ref<engine::CameraComponent> mainCamera;  // found on creation

 protected:
  void Awake() override;
  void Update() override;
};
