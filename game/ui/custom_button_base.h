// A button's press animation: a swell to 1.1 x its resting scale and back (0.22 s of game time,
// or of real time for a button on a screen that stands the game's clock, such as the day map),
// during which the button ignores presses. Disabling removes every run-time click handler of the
// button. Relies on engine/ui Button and engine tweens.
#pragma once

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"

namespace Tarvo::UI {

class CustomButtonBase : public engine::Component {
 public:
  BRIGADE_COMPONENT(CustomButtonBase)

  // Timing of the press animation, seconds of game time.
  static constexpr float kSwellScale = 1.1f;
  static constexpr float kSwellSeconds = 0.1f;
  static constexpr float kSettleSeconds = 0.12f;

  engine::Ref<engine::Button> button;  // the button on the own object, looked up when enabled
  bool delayed = false;                // CustomActionButton fires its action after a delay
  bool realTime = false;               // the animation and the delay run in real time

  void VisitFields(engine::FieldVisitor& v) override;

  // The press animation of the own transform from its current x scale.
  virtual void OnButtonPressed();
  // Locks the button on t's object, swells t to defaultScale x 1.1, settles it back to
  // defaultScale, then unlocks the button.
  void OnClickButtonAnimation(engine::Transform& t, float defaultScale);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tarvo::UI
