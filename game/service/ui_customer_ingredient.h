// One ingredient icon in a customer's speech bubble.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {
class Image;
}

class UI_CustomerIngredient : public engine::Component {
 public:
  BRIGADE_COMPONENT(UI_CustomerIngredient)
  engine::Ref<engine::Image> ingredientImage;
  void VisitFields(engine::FieldVisitor& v) override;
};
