// The level-failed panel: failure report and retry.
#include "game/ui/panel_failed.h"

#include <string>

#include "engine/core/log.h"
#include "game/board/level.h"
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
  if (const Level* level = Level::current.get()) {
    const int served = level->completedCustomersCount, total = level->customerCount;
    if (txtServed) txtServed->text = "Served " + std::to_string(served) + " of " + std::to_string(total);
    // Hearts are lost only to guests who walk out: with hearts kept, the clock ended the board.
    const int left = total - served;
    const std::string guests = std::to_string(left) + (left == 1 ? " guest was" : " guests were");
    if (txtReason)
      txtReason->text = level->currentHeartsCount <= 0
                            ? "Out of hearts: too many guests walked out before their dish came."
                            : "Out of time: " + guests + " still waiting when the clock ran out.";
  }
  if (Game* game = Game::Instance.get(); game && game->onLevelFailed) game->onLevelFailed->TriggerEvent();
}

void PanelFailed::OnRetryClicked() {
  if (auto* analytics = Tarvo::AnalyticsManager::Instance.get()) analytics->attemptOnLevel += 1;
  if (Game* game = Game::Instance.get()) game->RestartLevel();
  MenuManager::DisableAllMenus();
}
