// What an object looks like: a primitive shape of unit size (scaled by the object's transform
// and the size field), a colour, and whether it drops a soft shadow on the floor. Art in this
// game is built from these in templates: a station is a few boxes, cylinders and cones.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {

class MeshRenderer final : public Component {
 public:
  [[nodiscard]] DrawKind drawKind() const override { return DrawKind::Mesh; }
  BRIGADE_COMPONENT(MeshRenderer)
  enum class Shape { Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Plane, Quad, Disc, Ring, LowSphere, LowCapsule };
  Shape mesh = Shape::Box;
  glm::vec3 size{1.0f};     // multiplies the object's scale
  glm::vec3 offset{0.0f};   // local offset of the shape's centre
  glm::vec4 color{1.0f};
  bool castShadow = true;
  bool unlit = false;

  void VisitFields(FieldVisitor& v) override;
};

template <>
struct EnumNames<MeshRenderer::Shape> {
  static std::vector<std::string_view> names() {
    return {"Box", "RoundedBox", "Cylinder", "Cone", "Sphere", "Capsule", "Plane", "Quad", "Disc", "Ring", "LowSphere", "LowCapsule"};
  }
};

inline void MeshRenderer::VisitFields(FieldVisitor& v) {
  BRIGADE_FIELD(v, mesh);
  BRIGADE_FIELD(v, size);
  BRIGADE_FIELD(v, offset);
  BRIGADE_FIELD(v, color);
  BRIGADE_FIELD(v, castShadow);
  BRIGADE_FIELD(v, unlit);
}

}  // namespace engine
