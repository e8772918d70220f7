// Modal: registering with the scene's pointer dispatch while shown.
#include "engine/ui/modal.h"

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/selectable.h"

namespace engine {

// Registers the modal with its scene's UiInput while enabled, and times how long it has been
// shown, starting again on every enable.
bool Modal::armed() const {
  // The microsecond of slack absorbs rounding: 0.1f widened to double is slightly above 0.1.
  return isActiveAndEnabled() && clock().realtimePrecise() - shownAt_ >= static_cast<double>(armSeconds) - 1e-6;
}

void Modal::OnEnable() {
  shownAt_ = clock().realtimePrecise();
  if (UiInput* input = scene().GetService<UiInput>()) input->AddModal(*this);
}

void Modal::OnDisable() {
  if (UiInput* input = scene().GetService<UiInput>()) input->RemoveModal(*this);
}

}  // namespace engine
