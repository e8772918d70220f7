// Base of the widgets the pointer operates (buttons, toggles, sliders): whether they take input,
// and the colours they tint their target graphic with in each state. The pointer dispatch
// (UiInput) marks them pressed and clicks them; the tint is applied each late update.
#pragma once

#include <functional>

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

namespace engine {

// Tints of a selectable's target graphic, multiplied by colorMultiplier.
struct ColorBlock {
  glm::vec4 normalColor{1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;

  void VisitFields(FieldVisitor& v) {
    BRIGADE_FIELD(v, normalColor);
    BRIGADE_FIELD(v, pressedColor);
    BRIGADE_FIELD(v, disabledColor);
    BRIGADE_FIELD(v, colorMultiplier);
  }
};

enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public Component {
 public:
  // Off: presses are ignored (the widget still blocks the pointer) and it shows disabledColor.
  bool interactable = true;
  // The graphic tinted by state; the graphic on the same object when left empty.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  void VisitFields(FieldVisitor& v) override;

  // Own flag and every CanvasGroup above, on an active object with the component enabled.
  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] SelectionState state() const;
  // A completed click (press and release over it); does nothing unless interactable.
  void Click();
  // What every completed click also does, whatever the widget (the game's press sound); one for
  // the process, empty for none.
  static void SetClickFeedback(std::function<void()> feedback);

  // --- called by the pointer dispatch ---
  // Shows the pressed state while a press that began on it is held over it.
  void SetPressed(bool pressed) { pressed_ = pressed; }
  [[nodiscard]] bool pressed() const { return pressed_; }

 protected:
  // What a click does (the widget is interactable when called).
  virtual void OnClick() {}
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override { ApplyTint(); }
  // Writes the state's colour into the target graphic's tint.
  void ApplyTint();

 private:
  bool pressed_ = false;
};

}  // namespace engine
