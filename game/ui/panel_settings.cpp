// The settings panel: switches shown from the saved values, saved back when the panel hides.
#include "game/ui/panel_settings.h"

#include "game/flow/game.h"
#include "game/ui/menu_manager.h"
#include "game/ui/ui_toggle_button.h"

void PanelSettings::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, btnToggleSound);
  BRIGADE_FIELD(v, btnToggleHaptics);
  BRIGADE_FIELD(v, btnClose);
  BRIGADE_FIELD(v, btnToggleReduceMotion);
  BRIGADE_FIELD(v, btnToggleLargeText);
}

// The click handlers stay for the button's lifetime (lasting listeners): the animated button
// clears a button's run-time handlers each time it is switched off with its panel.
void PanelSettings::Start() {
  if (btnClose) btnClose->onClick.AddPersistentListener(engine::Callback<>::Bind(this, &PanelSettings::OnBtnCloseClicked));
}

void PanelSettings::OnEnable() {
  MenuManager::isPanelOpen = true;
  if (Game* game = Game::Instance.get()) {
    SetToogleSound(game->playerConfiguration.enableSound == 1);
    SetToogleHaptics(game->playerConfiguration.enableHaptics == 1);
    if (btnToggleReduceMotion) btnToggleReduceMotion->SetValue(game->accessibility.reduceMotion == 1);
    if (btnToggleLargeText) btnToggleLargeText->SetValue(game->accessibility.largeText == 1);
  }
}

void PanelSettings::OnDisable() {
  Game* game = Game::Instance.get();
  if (!game) return;
  if (btnToggleReduceMotion) game->SetReduceMotion(btnToggleReduceMotion->GetValue() ? 1 : 0);
  if (btnToggleLargeText) game->SetLargeText(btnToggleLargeText->GetValue() ? 1 : 0);
  if (!btnToggleSound || !btnToggleHaptics) return;
  game->SetEnableSound(GetToogleSound() ? 1 : 0);
  game->SetEnableHaptics(GetToogleHaptics() ? 1 : 0);
}

void PanelSettings::Update() {
  Game* game = Game::Instance.get();
  if (!game || !btnToggleLargeText) return;
  // A preview for the eye: the saved value changes only when the panel closes.
  const int32_t shown = btnToggleLargeText->GetValue() ? 1 : 0;
  if (game->accessibility.largeText == shown) return;
  game->accessibility.largeText = shown;
  game->accessibility.ApplyTextScale();
}

bool PanelSettings::GetToogleSound() const { return btnToggleSound && btnToggleSound->GetValue(); }
bool PanelSettings::GetToogleHaptics() const { return btnToggleHaptics && btnToggleHaptics->GetValue(); }
void PanelSettings::SetToogleSound(bool on) {
  if (btnToggleSound) btnToggleSound->SetValue(on);
}
void PanelSettings::SetToogleHaptics(bool on) {
  if (btnToggleHaptics) btnToggleHaptics->SetValue(on);
}

void PanelSettings::OnBtnCloseClicked() { MenuManager::DisableAllMenus(); }
