// A camera in the scene: its object's transform places it; the screen size comes from the
// process-wide screen readings. The main camera is the one tagged "MainCamera" (else the first).
#pragma once

#include <glm/vec2.hpp>

#include "engine/camera/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {

class CameraComponent final : public Component {
 public:
  [[nodiscard]] DrawKind drawKind() const override { return DrawKind::Camera; }
  BRIGADE_COMPONENT(CameraComponent)
  float fieldOfView = 60.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  glm::vec4 backgroundColor{0.93f, 0.86f, 0.74f, 1.0f};
  // Screens narrower than this width/height keep this aspect's horizontal view (the vertical
  // view widens instead), so a board framed for a 9:16 phone still fits a tall one. 0: off.
  float minAspect = 9.0f / 16.0f;

  // The camera as placed now, for the current screen size.
  [[nodiscard]] Camera ToCamera() const;
  [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& screen) const { return ToCamera().ScreenPointToRay(screen); }
  [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const {
    return ToCamera().WorldToScreenPoint(world);
  }
  // The main camera of a scene, or null.
  static CameraComponent* main(Scene& scene);

  void VisitFields(FieldVisitor& v) override {
    BRIGADE_FIELD(v, fieldOfView);
    BRIGADE_FIELD(v, nearClip);
    BRIGADE_FIELD(v, farClip);
    BRIGADE_FIELD(v, backgroundColor);
    BRIGADE_FIELD(v, minAspect);
  }
};

}  // namespace engine
