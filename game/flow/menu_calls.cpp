// Menu and HUD calls of the controller.
#include "game/flow/menu_calls.h"

#include "game/ui/menu_manager.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_failed.h"
#include "engine/scene/scene.h"
#include "game/ui/panel_blocker_welcome.h"
#include "game/ui/panel_game.h"
#include "game/ui/panel_times_up.h"

namespace menu_calls {

// Forwards the controller's requests to whichever panels MenuManager can give at that moment. Each
// panel is looked up afresh and checked for null, so a call made while its panel is absent has no
// effect.
void InitMenus() { MenuManager::Init(); }
void ShowCompletedPanel() {
  if (auto* panel = MenuManager::PanelCompleted()) panel->SetEnabled(true, true, true);
}
void ShowFailedPanel() {
  if (auto* panel = MenuManager::PanelFailed()) panel->SetEnabled(true, true, true);
}
void ShowTimesUpPanel() {
  if (auto* panel = MenuManager::PanelTimesUp()) panel->SetEnabled(true, true, true);
}
void HideResultPanels() {
  if (auto* panel = MenuManager::PanelFailed()) panel->SetEnabled(false, false, false);
  if (auto* panel = MenuManager::PanelCompleted()) panel->SetEnabled(false, false, false);
  if (auto* panel = MenuManager::PanelTimesUp()) panel->SetEnabled(false, false, false);
}
void SettleCoinFlights(bool credit) {
  if (auto* hud = MenuManager::PanelGame()) hud->SettleCoinFlights(credit);
}

void RefreshHud(int32_t uiLevel, int32_t subLevelCount, int32_t subLevelIndex) {
  if (auto* hud = MenuManager::PanelGame()) {
    hud->InitLevelsUi(uiLevel, subLevelCount, subLevelIndex);
    hud->RefreshCoins();
  }
}

void SetHudTitle(const std::string& title) {
  if (auto* hud = MenuManager::PanelGame(); hud && hud->txtLevel) hud->txtLevel->text = title;
}

// Returns a copy, so the text can be kept while SetHudTitle changes the title and handed back to
// it later. The label is checked as well as the HUD, since either may be absent.
std::string HudTitle() {
  const auto* hud = MenuManager::PanelGame();
  const engine::Text* title = hud ? hud->txtLevel.get() : nullptr;
  return title ? title->text : std::string();
}

void CloseWelcomeCard(engine::Scene& scene) {
  for (PanelBlockerWelcome* card : scene.FindObjectsOfType<PanelBlockerWelcome>()) card->Close();
}
// Closing hides the card, so the search passes true to take in inactive objects; without it the
// closed cards would not be found.
void ReopenWelcomeCard(engine::Scene& scene) {
  for (PanelBlockerWelcome* card : scene.FindObjectsOfType<PanelBlockerWelcome>(true))
    card->gameObject().SetActive(true);
}

}  // namespace menu_calls
