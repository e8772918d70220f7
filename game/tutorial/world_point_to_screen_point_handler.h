// WorldPointToScreenPointHandler: keeps a screen rectangle (the tutorial's forced button) over a
// world object's screen position, projected with the scene's main camera.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {
class RectTransform;
}

class WorldPointToScreenPointHandler : public engine::Component {
 public:
  BRIGADE_COMPONENT(WorldPointToScreenPointHandler)

  engine::Ref<engine::GameObject> effector;
  engine::Ref<engine::RectTransform> rect;  // the rectangle moved (its own when left empty)

  // For a non-empty _effector: remembers it and moves rect onto its screen position (pixels).
  void SetEffector(engine::GameObject* _effector);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // rect, or the own rectangle when the template left it empty (parts may awake in any order).
  engine::RectTransform* Rect();
};
