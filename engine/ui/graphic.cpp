// Graphic colour and rectangle lookup.
#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::VisitFields(FieldVisitor& v) {
  BRIGADE_FIELD(v, color);
  BRIGADE_FIELD(v, raycastTarget);
}

glm::vec4 Graphic::drawColor() const {
  glm::vec4 c = color * tint;
  // Only alpha takes the groups' fade, and the parents are walked on each call: alpha 0.8, tint
  // alpha 0.5 and a group at 0.5 give 0.2.
  c.a *= CanvasGroup::EffectiveAlpha(gameObject());
  return c;
}

RectTransform* Graphic::rectTransform() const {
  return gameObject().GetComponent<RectTransform>();
}

}  // namespace engine
