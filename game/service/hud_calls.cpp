// HUD and result-panel calls of the service code, through the MenuManager's registry.
#include "game/service/hud_calls.h"

#ifdef SERVICE_HAS_HUD
#include "engine/ui/text.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_failed.h"
#include "game/ui/panel_game.h"
#endif

namespace service_hud {

#ifdef SERVICE_HAS_HUD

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

void SetTimerText(const std::string& text) {
  if (PanelGame* hud = MenuManager::PanelGame())
    if (hud->timerText) hud->timerText->text = text;
}

void BounceCookBook() {
  if (PanelGame* hud = MenuManager::PanelGame()) hud->BounceCookBook();
}

void SetPanelFailed(bool visible) {
  if (PanelFailed* panel = MenuManager::PanelFailed()) panel->SetEnabled(visible, true, true);
}

#else
void SetCustomersText(int, int) {}
void ResetHearts(int) {}
void UpdateHearts(int) {}
void SpawnFoodServedParticle(engine::Transform&, int) {}
void SetTimerText(const std::string&) {}
void BounceCookBook() {}
void SetPanelFailed(bool) {}
#endif

}  // namespace service_hud
