// ArrowController: scrolls an arrow texture along -v by one texture length per second of game
// time. The engine's mesh renderer has no material offset yet, so the offset is kept here for
// the renderer to read (see textureOffset).
#pragma once

#include <glm/vec2.hpp>

#include "engine/world/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

class ArrowController : public engine::Component {
 public:
  BRIGADE_COMPONENT(ArrowController)

  engine::Ref<engine::MeshRenderer> meshRenderer;  // the renderer showing the arrow texture
  glm::vec2 textureOffset{0.0f};                   // (u, v) of the arrow texture

  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, meshRenderer);
    BRIGADE_FIELD(v, textureOffset);
  }

 protected:
  void Update() override;
};
