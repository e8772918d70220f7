// An animated button that fires its action, at once or after the animation has settled.
#include "game/ui/custom_action_button.h"

namespace Tarvo::UI {

void CustomActionButton::VisitFields(engine::FieldVisitor& v) {
  CustomButtonBase::VisitFields(v);
  BRIGADE_FIELD(v, actions);
}

void CustomActionButton::Awake() {
  for (const UiAction& a : actions) action.AddPersistentListener(ui_actions::MakeListener(this, a));
}

void CustomActionButton::OnEnable() {
  CustomButtonBase::OnEnable();
  if (button)
    button->onClick.AddListener(
        engine::Callback<>::Bind(static_cast<CustomButtonBase*>(this), &CustomButtonBase::OnButtonPressed));
}

void CustomActionButton::OnDisable() {
  CustomButtonBase::OnDisable();
  // A pending delayed action dies with the button, whether the component or its object goes off.
  StopAllRoutines();
}

void CustomActionButton::OnButtonPressed() {
  CustomButtonBase::OnButtonPressed();
  if (delayed)
    StartRoutine(DelayedAction());
  else
    action.Invoke();
}

engine::Routine CustomActionButton::DelayedAction() {
  if (realTime)
    co_await engine::WaitSecondsRealtime(kDelaySeconds);
  else
    co_await engine::WaitSeconds(kDelaySeconds);
  action.Invoke();
}

}  // namespace Tarvo::UI
