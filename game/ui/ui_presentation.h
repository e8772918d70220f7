// A panel's presentation timeline: runs its onEnter actions each time the object is shown and its
// onExit actions duration seconds later (real time by default, so it runs while paused).
// Relies on engine routines and ui_action.h.
#pragma once

#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "game/ui/ui_action.h"

class UiPresentation : public engine::Component {
 public:
  BRIGADE_COMPONENT(UiPresentation)

  float duration = 2.0f;  // seconds between enter and exit
  bool unscaledTime = true;
  std::vector<UiAction> onEnter;
  std::vector<UiAction> onExit;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  engine::Routine Play();
};
