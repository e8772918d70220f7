// An on/off switch over a slider and two handles.
#include "game/ui/ui_toggle_button.h"

#include "engine/scene/game_object.h"

void UIToggleButton::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, button);
  BRIGADE_FIELD(v, slider);
  BRIGADE_FIELD(v, handleOn);
  BRIGADE_FIELD(v, handleOff);
}

// The click handlers stay for the button's lifetime (lasting listeners): the animated button
// clears a button's run-time handlers each time it is switched off with its panel.
void UIToggleButton::Start() {
  button = gameObject().GetComponent<engine::Button>();
  if (button) button->onClick.AddPersistentListener(engine::Callback<>::Bind(this, &UIToggleButton::OnBtnClicked));
}

bool UIToggleButton::GetValue() const { return slider && slider->value() > slider->minValue; }

void UIToggleButton::SetValue(bool isOn) {
  if (slider) slider->SetValue(isOn ? slider->maxValue : slider->minValue);
  if (handleOn) handleOn->SetActive(isOn);
  if (handleOff) handleOff->SetActive(!isOn);
}

void UIToggleButton::OnBtnClicked() { SetValue(!GetValue()); }
