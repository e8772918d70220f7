// Fits the rectangle of its own object to the screen's safe area once, when created, by setting
// its anchors to the safe area's fractions of the screen. Relies on engine/ui (Screen, RectTransform).
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

class SafeArea : public engine::Component {
 public:
  BRIGADE_COMPONENT(SafeArea)

  engine::Ref<engine::RectTransform> rectTransform;
  engine::Rect safeArea;  // pixels: x, y, width, height
  glm::vec2 minAnchor{0.0f};
  glm::vec2 maxAnchor{1.0f};

 protected:
  void Awake() override;
};
