// An on/off switch drawn as a slider at its minimum or maximum with an "on" and an "off"
// handle; a click on the switch's own button flips it. Relies on engine/ui (Button, Slider).
#pragma once

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

class UIToggleButton : public engine::Component {
 public:
  BRIGADE_COMPONENT(UIToggleButton)

  engine::Ref<engine::Button> button;  // replaced at start by the button on the own object
  engine::Ref<engine::Slider> slider;  // on exactly while its value is above its minimum
  engine::Ref<engine::GameObject> handleOn;
  engine::Ref<engine::GameObject> handleOff;

  void VisitFields(engine::FieldVisitor& v) override;

  // slider value > slider minimum (false without a slider).
  [[nodiscard]] bool GetValue() const;
  // Moves the slider to its maximum (on) or minimum (off) and shows the matching handle.
  void SetValue(bool isOn);
  // Flips the switch.
  void OnBtnClicked();

 protected:
  void Start() override;
};
