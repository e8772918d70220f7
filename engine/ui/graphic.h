// Base of the widgets that draw something (images, texts): a colour, whether the pointer can hit
// it, and the tint that a button lays over it. The renderer draws drawColor(); the pointer
// dispatch hits graphics whose raycastTarget is set, visible or not (a clear image still blocks).
#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};      // r, g, b, a in 0..1
  bool raycastTarget = true;  // hit by the pointer and blocks what lies below
  glm::vec4 tint{1.0f};       // run-time multiplier set by a Selectable (not authored)

  void VisitFields(FieldVisitor& v) override;

  // The colour to draw: colour times tint, alpha times every CanvasGroup above.
  [[nodiscard]] glm::vec4 drawColor() const;
  // The rectangle on the same object, or null.
  [[nodiscard]] RectTransform* rectTransform() const;
};

}  // namespace engine
