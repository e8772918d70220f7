// An on/off switch over a slider and two handles.
#include "game/ui/ui_toggle_button.h"

#include "engine/scene/game_object.h"

void UIToggleButton::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, button);
  BRIGADE_FIELD(v, slider);
  BRIGADE_FIELD(v, handleOn);
  BRIGADE_FIELD(v, handleOff);
}

void UIToggleButton::Start() {
  button = gameObject().GetComponent<engine::Button>();
  if (button) button->onClick.AddListener(engine::Callback<>::Bind(this, &UIToggleButton::OnBtnClicked));
}

bool UIToggleButton::GetValue() const { return slider && slider->value() > slider->minValue; }

void UIToggleButton::SetValue(bool isOn) {
  if (slider) slider->SetValue(isOn ? slider->maxValue : slider->minValue);
  if (handleOn) handleOn->SetActive(isOn);
  if (handleOff) handleOff->SetActive(!isOn);
}

void UIToggleButton::OnBtnClicked() { SetValue(!GetValue()); }
