// The level-failed panel: failure report and retry.
#include "game/ui/panel_failed.h"

#include "engine/core/log.h"
#include "game/feedback/analytics_manager.h"
#include "game/flow/game.h"
#include "game/ui/menu_manager.h"

// The click handlers stay for the button's lifetime (lasting listeners): the animated button
// clears a button's run-time handlers each time it is switched off with its panel.
void PanelFailed::Start() {
  if (btnRetry) btnRetry->onClick.AddPersistentListener(engine::Callback<>::Bind(this, &PanelFailed::OnRetryClicked));
}

void PanelFailed::OnEnable() {
  engine::log::Info("Failed..");
  if (Game* game = Game::Instance.get(); game && game->onLevelFailed) game->onLevelFailed->TriggerEvent();
}

void PanelFailed::OnRetryClicked() {
  if (auto* analytics = Tarvo::AnalyticsManager::Instance.get()) analytics->attemptOnLevel += 1;
  if (Game* game = Game::Instance.get()) game->RestartLevel();
  MenuManager::DisableAllMenus();
}
