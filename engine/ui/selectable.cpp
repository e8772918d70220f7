// Selectable state and tint.
#include "engine/ui/selectable.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

// Combines an outside-set pressed flag with the interactable test into one state, which ApplyTint
// turns into a colour on the target graphic at each late update. Click passes through the same
// test, then runs the process-wide feedback and last the widget's own OnClick.
void Selectable::VisitFields(FieldVisitor& v) {
  BRIGADE_FIELD(v, interactable);
  BRIGADE_FIELD(v, targetGraphic);
  BRIGADE_FIELD(v, colors);
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject());
}

// Disabled outranks pressed, so a widget switched off in mid-press shows disabledColor at once.
SelectionState Selectable::state() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

namespace {
std::function<void()>& ClickFeedback() {
  static std::function<void()> feedback;
  return feedback;
}
}  // namespace

void Selectable::SetClickFeedback(std::function<void()> feedback) { ClickFeedback() = std::move(feedback); }

void Selectable::Click() {
  if (!IsInteractable()) return;
  // An empty std::function throws when called, hence the test.
  if (const auto& feedback = ClickFeedback()) feedback();
  OnClick();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

// Clears the press and whitens the tint, so neither outlives the disabling.
void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic.get()) g->tint = glm::vec4(1.0f);
}

void Selectable::ApplyTint() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();  // added after us in code
  Graphic* g = targetGraphic.get();
  if (!g) return;
  glm::vec4 c = colors.normalColor;
  switch (state()) {
    case SelectionState::Normal:
      break;
    case SelectionState::Pressed:
      c = colors.pressedColor;
      break;
    case SelectionState::Disabled:
      c = colors.disabledColor;
      break;
  }
  // Alpha is multiplied along with the colour: disabled alpha 0.5 with multiplier 1 stays 0.5.
  g->tint = c * colors.colorMultiplier;
}

}  // namespace engine
