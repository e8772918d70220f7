// Menu and HUD calls of the controller; empty when the interface library is absent.
#include "game/flow/menu_calls.h"

#ifdef FLOW_HAS_UI
#include "game/ui/menu_manager.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_failed.h"
#include "game/ui/panel_game.h"
#include "game/ui/panel_times_up.h"
#endif

namespace menu_calls {

#ifdef FLOW_HAS_UI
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
void RefreshHud(int32_t uiLevel, int32_t subLevelCount, int32_t subLevelIndex) {
  if (auto* hud = MenuManager::PanelGame()) {
    hud->InitLevelsUi(uiLevel, subLevelCount, subLevelIndex);
    hud->RefreshCoins();
  }
}
#else
void InitMenus() {}
void ShowCompletedPanel() {}
void ShowFailedPanel() {}
void ShowTimesUpPanel() {}
void RefreshHud(int32_t, int32_t, int32_t) {}
#endif

}  // namespace menu_calls
