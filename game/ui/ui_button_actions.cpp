// Scene-set click handlers of a button.
#include "game/ui/ui_button_actions.h"

#include "engine/scene/game_object.h"

// Awake turns each scene-set action into a persistent listener on the given button, or on the
// object's own Button; with neither, nothing is bound.
void UiButtonActions::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, button);
  BRIGADE_FIELD(v, onClick);
}

void UiButtonActions::Awake() {
  if (!button) button = gameObject().GetComponent<engine::Button>();
  if (!button) return;
  for (const UiAction& a : onClick) button->onClick.AddPersistentListener(ui_actions::MakeListener(this, a));
}
