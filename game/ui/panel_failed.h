// The level-failed panel: reports the failure when shown and tells the player how the board went
// (customers served, and whether the hearts or the clock ran out); its retry button counts an
// attempt and restarts the level from its first sub-level. Relies on game/flow, game/board and
// game/feedback.
#pragma once

#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

class PanelFailed : public BasePanel {
 public:
  BRIGADE_COMPONENT(PanelFailed)

  engine::Ref<engine::Button> btnRetry;
  engine::Ref<engine::Text> txtServed;  // "Served 3 of 8"
  engine::Ref<engine::Text> txtReason;  // why the board was lost

  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, btnRetry);
    BRIGADE_FIELD(v, txtServed);
    BRIGADE_FIELD(v, txtReason);
  }

  // One more attempt, the level again from its first sub-level, the panel closed.
  void OnRetryClicked();

 protected:
  void Start() override;
  void OnEnable() override;
};
