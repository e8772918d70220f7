// Marks the graphic on the same object to be drawn with an outline; the renderer reads it.
// Switching the component off removes the outline.
#pragma once

#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class Outline : public Component {
 public:
  glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  glm::vec2 effectDistance{1.0f, -1.0f};  // canvas units

  [[nodiscard]] std::string_view TypeName() const override { return "Outline"; }
  void VisitFields(FieldVisitor& v) override {
    BRIGADE_FIELD(v, effectColor);
    BRIGADE_FIELD(v, effectDistance);
  }
};

}  // namespace engine
