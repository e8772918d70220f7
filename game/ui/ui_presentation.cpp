// A panel's enter and exit moments.
#include "game/ui/ui_presentation.h"

// Each enable starts a routine that runs onEnter, waits duration on the real or the game clock,
// then runs onExit, both lists in stored order.
void UiPresentation::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, duration);
  BRIGADE_FIELD(v, unscaledTime);
  BRIGADE_FIELD(v, onEnter);
  BRIGADE_FIELD(v, onExit);
}

void UiPresentation::OnEnable() { StartRoutine(Play()); }

engine::Routine UiPresentation::Play() {
  for (const UiAction& a : onEnter) a.Run();
  if (unscaledTime)
    co_await engine::WaitSecondsRealtime(duration);
  else
    co_await engine::WaitSeconds(duration);
  for (const UiAction& a : onExit) a.Run();
}
