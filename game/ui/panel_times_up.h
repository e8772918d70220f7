// The time's-up panel: holds the game in pause while shown; its presentation calls OnEnter when
// it begins and OnExit when it ends, which hands over to the failed panel. Relies on game/flow.
#pragma once

#include "engine/templates/component_registry.h"
#include "game/ui/base_panel.h"

class PanelTimesUp : public BasePanel {
 public:
  BRIGADE_COMPONENT(PanelTimesUp)

  // Logs "Time's up!".
  void OnEnter();
  // State play, then Game::Instance->GameFail() (which acts only in play).
  void OnExit();

 protected:
  void OnEnable() override;
};
