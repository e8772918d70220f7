// One picture of a cookbook process row. Relies on engine/ui Image.
#pragma once

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"

class UI_CookBook_Item : public engine::Component {
 public:
  BRIGADE_COMPONENT(UI_CookBook_Item)

  engine::Ref<engine::Image> itemImage;

  void VisitFields(engine::FieldVisitor& v) override { BRIGADE_FIELD(v, itemImage); }
};
