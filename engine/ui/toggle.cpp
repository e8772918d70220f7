// Toggle value and check mark.
#include "engine/ui/toggle.h"

#include "engine/scene/game_object.h"

namespace engine {

// Keeps the flag and the shown object in step: SetIsOn switches the object before notifying, and
// OnEnable reapplies it because VisitFields hands isOn_ to the visitor without calling
// ShowGraphic.
void Toggle::VisitFields(FieldVisitor& v) {
  Selectable::VisitFields(v);
  Visit(v, "isOn", isOn_);
  BRIGADE_FIELD(v, graphic);
}

void Toggle::SetIsOn(bool value) {
  if (value == isOn_) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn_ = value;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (GameObject* g = graphic.get()) g->SetActive(isOn_);
}

}  // namespace engine
