// The time's-up panel: holds the game while shown, then hands over to the failed panel.
#include "game/ui/panel_times_up.h"

#include "engine/core/log.h"
#include "game/flow/game.h"

void PanelTimesUp::OnEnable() { Game::state = GameState::pause; }

void PanelTimesUp::OnEnter() { engine::log::Info("Time's up!"); }

void PanelTimesUp::OnExit() {
  // GameFail acts only in play, so the state goes back to play first.
  Game::state = GameState::play;
  if (Game* game = Game::Instance.get()) game->GameFail();
}
