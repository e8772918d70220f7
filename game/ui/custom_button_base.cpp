// The press animation of an animated button.
#include "game/ui/custom_button_base.h"

#include "engine/scene/game_object.h"
#include "engine/world/tweens.h"

namespace Tarvo::UI {

void CustomButtonBase::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, button);
  BRIGADE_FIELD(v, delayed);
  BRIGADE_FIELD(v, realTime);
}

void CustomButtonBase::OnEnable() { button = gameObject().GetComponent<engine::Button>(); }

void CustomButtonBase::OnDisable() {
  // Listeners are added again on each enabling, so without this a button switched off and on would
  // fire twice per click.
  if (button) button->onClick.RemoveAllListeners();
}

// The current x scale is taken as the resting one. That holds because the button is locked while
// it animates: a press halfway through the swell would read 1.05 and leave the button too large.
void CustomButtonBase::OnButtonPressed() { OnClickButtonAnimation(transform(), transform().localScale().x); }

void CustomButtonBase::OnClickButtonAnimation(engine::Transform& t, float defaultScale) {
  engine::Ref<engine::Button> pressed = t.gameObject().GetComponent<engine::Button>();
  if (pressed) pressed->interactable = false;
  // The tweens may outlive the button, so the callbacks hold references they test first, and a
  // copy of realTime.
  engine::Ref<engine::GameObject> object = &t.gameObject();
  const bool real = realTime;
  engine::DOScale(t, defaultScale * kSwellScale, kSwellSeconds)
      .SetEase(engine::Ease::Linear)
      .SetIgnoreTimeScale(real)
      .OnComplete([object, pressed, defaultScale, real] {
        if (!object) return;
        engine::DOScale(object->transform(), defaultScale, kSettleSeconds)
            .SetEase(engine::Ease::Linear)
            .SetIgnoreTimeScale(real)
            .OnComplete([pressed] {
              if (pressed) pressed->interactable = true;
            });
      });
}

}  // namespace Tarvo::UI
