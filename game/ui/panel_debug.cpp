// The developer menu behind a run of presses on a listed test device.
#include "game/ui/panel_debug.h"

#include "engine/assets/data_errors.h"
#include "game/feedback/analytics_manager.h"
#include "game/feedback/haptic_controller.h"
#include "game/flow/game.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_game.h"

// Loads the test device list and this device's identifier on enabling, then uses both to decide
// whether a full run of presses may toggle the debug menu. The menu's actions go straight to Game,
// and to the HUD found through MenuManager, skipping whichever is absent.
void PanelDebug::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, debugMenu);
  BRIGADE_FIELD(v, btnToggleDebugMenuRequiredClicks);
  BRIGADE_FIELD(v, addCoinAmount);
}

void PanelDebug::OnEnable() {
  engine::DataErrors errors;
  testDevices = Tarvo::TestDevice::TestDevicesScriptable::Load("TestDevices", errors);
  if (!errors.ok()) errors.Report();
  // The identifier is known at once on this platform; it is only compared, never sent.
  SetIDFA(Tarvo::TestDevice::DeviceIdentifier());
}

void PanelDebug::OnOpenDebugMenuButtonPressed() {
  _btnToggleDebugMenuClickCount += 1;
  // Equality works because the count rises by one and restarts at 0: with 5 required, presses 1 to
  // 4 stop here and the fifth goes on. The required number must be at least 1. Presses need not be
  // close together.
  if (_btnToggleDebugMenuClickCount != btnToggleDebugMenuRequiredClicks) return;
  if (!idfa.empty() && testDevices && testDevices->CheckIfContains(idfa) && debugMenu)
    debugMenu->SetActive(!debugMenu->activeSelf());
  // Reached on an unlisted device too, so the run starts over there without any visible effect.
  _btnToggleDebugMenuClickCount = 0;
}

void PanelDebug::OnCloseDebugMenuPressed() {
  if (debugMenu) debugMenu->SetActive(false);
}

void PanelDebug::OnPreviosLevelButtonPressed() {
  HapticController::PlayDirect(engine::HapticPreset::LightImpact);
  if (auto* analytics = Tarvo::AnalyticsManager::Instance.get()) analytics->ResetVariables(true);
  if (Game* game = Game::Instance.get()) game->PrevLevel();
}

void PanelDebug::OnNextLevelButtonPressed() {
  HapticController::PlayDirect(engine::HapticPreset::LightImpact);
  if (auto* analytics = Tarvo::AnalyticsManager::Instance.get()) analytics->ResetVariables(true);
  // The same call as the Continue button of PanelCompleted makes, but no reward is credited.
  if (Game* game = Game::Instance.get()) game->NextLevel(false, false);
}

void PanelDebug::OnAddCoinsButtonPressed() {
  if (Game* game = Game::Instance.get()) game->AddCoins(addCoinAmount);
  if (::PanelGame* hud = MenuManager::PanelGame()) hud->RefreshCoins();
}

void PanelDebug::OnShowNotification(const std::string& _message) {
  if (::PanelGame* hud = MenuManager::PanelGame()) hud->ShowNotification(_message);
}
