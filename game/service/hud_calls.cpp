// HUD and result-panel calls of the service code, through the MenuManager's registry.
#include "game/service/hud_calls.h"

#include "engine/ui/text.h"
#include "game/board/level.h"
#include "game/service/coin.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_failed.h"
#include "game/ui/panel_game.h"

namespace service_hud {


void SetCustomersText(int count, int maxCount) {
  if (PanelGame* hud = MenuManager::PanelGame()) hud->SetCustomersText(count, maxCount);
}

void ResetHearts(int count) {
  if (PanelGame* hud = MenuManager::PanelGame()) hud->ResetHearts(count);
}

void UpdateHearts(int count) {
  if (PanelGame* hud = MenuManager::PanelGame()) hud->UpdateHearts(count);
}

void SpawnFoodServedParticle(engine::Transform& coin, int amount) {
  if (PanelGame* hud = MenuManager::PanelGame()) hud->SpawnFoodServedParticle(coin, amount);
}

int CoinsNotYetCounted() {
  int coins = 0;
  if (Level* level = Level::current.get())
    for (const engine::Ref<Coin>& coin : level->coins)
      if (coin && !coin->collected()) coins += coin->amount;
  if (PanelGame* hud = MenuManager::PanelGame()) coins += hud->CoinsInFlight();
  return coins;
}

void SetTimerText(const std::string& text) {
  if (PanelGame* hud = MenuManager::PanelGame())
    if (engine::Text* label = hud->timerText.get()) {
      label->text = text;
      // The timer's plate stays hidden on boards without a timer; the first time shown brings it up.
      if (engine::Transform* plate = label->transform().parent()) plate->gameObject().SetActive(true);
    }
}

void BounceCookBook() {
  if (PanelGame* hud = MenuManager::PanelGame()) hud->BounceCookBook();
}

void SetPanelFailed(bool visible) {
  if (PanelFailed* panel = MenuManager::PanelFailed()) panel->SetEnabled(visible, true, true);
}


}  // namespace service_hud
