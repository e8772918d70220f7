// The settings panel with its sound, haptics, reduced-motion and larger-text switches. The
// switches show the saved values when the panel opens and are written back (and saved) only
// when it hides, by any means; the last two are optional in the template. Larger text shows at
// once, on the open panel itself, so the player sees what the switch does (it is saved on close).
// Relies on game/flow (Game) and UIToggleButton.
#pragma once

#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "game/ui/base_panel.h"

class UIToggleButton;

class PanelSettings : public BasePanel {
 public:
  BRIGADE_COMPONENT(PanelSettings)

  engine::Ref<UIToggleButton> btnToggleSound;
  engine::Ref<UIToggleButton> btnToggleHaptics;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<UIToggleButton> btnToggleReduceMotion;
  engine::Ref<UIToggleButton> btnToggleLargeText;

  void VisitFields(engine::FieldVisitor& v) override;

  // Switch positions (false when a switch is missing).
  [[nodiscard]] bool GetToogleSound() const;
  [[nodiscard]] bool GetToogleHaptics() const;
  void SetToogleSound(bool on);
  void SetToogleHaptics(bool on);
  // Closes the result and settings panels.
  void OnBtnCloseClicked();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};
