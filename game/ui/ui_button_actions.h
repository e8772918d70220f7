// Binds a button's clicks to scene-set actions (persistent listeners, so components that clear
// their run-time listeners leave them alone). Relies on engine/ui Button and ui_action.h.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "game/ui/ui_action.h"

class UiButtonActions : public engine::Component {
 public:
  BRIGADE_COMPONENT(UiButtonActions)

  engine::Ref<engine::Button> button;  // the button on the own object when left empty
  std::vector<UiAction> onClick;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};
