// The level-failed panel: reports the failure when shown; its retry button counts an attempt
// and restarts the level from its first sub-level. Relies on game/flow and game/feedback.
#pragma once

#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "game/ui/base_panel.h"

class PanelFailed : public BasePanel {
 public:
  BRIGADE_COMPONENT(PanelFailed)

  engine::Ref<engine::Button> btnRetry;

  void VisitFields(engine::FieldVisitor& v) override { BRIGADE_FIELD(v, btnRetry); }

  // One more attempt, the level again from its first sub-level, the panel closed.
  void OnRetryClicked();

 protected:
  void Start() override;
  void OnEnable() override;
};
