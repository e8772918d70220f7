// Press ownership (see press_owner.h).
#include "game/ui/press_owner.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_input.h"

namespace press_owner {

bool OverlayShown(engine::Scene& scene) {
  const engine::UiInput* ui = scene.GetService<engine::UiInput>();
  return ui && ui->modalShown();
}

// Without a UiInput service there is no interface to take a press, so the board owns it.
bool BoardOwnsPress(engine::Scene& scene) {
  const engine::UiInput* ui = scene.GetService<engine::UiInput>();
  return !ui || (!ui->modalShown() && !ui->pressStartedOverUi());
}

// Ownership follows where the press began, not where the pointer is now.
bool LessonOwnsPress(engine::Scene& scene, const engine::GameObject& lessonRoot) {
  const engine::UiInput* ui = scene.GetService<engine::UiInput>();
  if (!ui) return true;
  if (ui->modalShown()) return false;
  const engine::Graphic* on = ui->pressStartedOn();
  // Null means the press began on no widget, which leaves it to the lesson.
  return !on || on->transform().IsChildOf(lessonRoot.transform());
}

}  // namespace press_owner
