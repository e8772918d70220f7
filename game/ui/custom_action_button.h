// An animated button that fires its action on each click, at once or 0.24 s later (after the
// press animation has settled). The delayed action dies when the component or its object is
// disabled. Relies on CustomButtonBase and ui_action.h for the scene-set handlers.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/routine/routine.h"
#include "engine/templates/component_registry.h"
#include "game/ui/custom_button_base.h"
#include "game/ui/ui_action.h"

namespace Tarvo::UI {

class CustomActionButton : public CustomButtonBase {
 public:
  BRIGADE_COMPONENT(CustomActionButton)

  static constexpr float kDelaySeconds = 0.24f;

  engine::Event<> action;          // the handlers; the scene-set ones come from actions
  std::vector<UiAction> actions;   // authored handlers, bound to action when created

  void VisitFields(engine::FieldVisitor& v) override;

  // The press animation, then the action (now, or after kDelaySeconds when delayed).
  void OnButtonPressed() override;
  // Waits kDelaySeconds of game time, then fires the action.
  engine::Routine DelayedAction();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tarvo::UI
