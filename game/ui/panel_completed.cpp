// The level-complete panel: reward, completion report, reward burst, continue.
#include "game/ui/panel_completed.h"

#include <string>

#include "engine/world/tweens.h"
#include "game/config/properties.h"
#include "game/config/sounds_scriptable.h"
#include "game/feedback/analytics_manager.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/balance_aside.h"
#include "game/flow/game.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_game.h"
#include "game/ui/ui_particle_effect.h"

namespace {
constexpr float kCoinFxDelaySeconds = 0.1f;  // real time: the game is paused under this panel
}

void PanelCompleted::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, txtTitle);
  BRIGADE_FIELD(v, btnNextLevel);
  BRIGADE_FIELD(v, levelReward);
  BRIGADE_FIELD(v, txtReward);
  BRIGADE_FIELD(v, rewardRow);
}

// The click handlers stay for the button's lifetime (lasting listeners): the animated button
// clears a button's run-time handlers each time it is switched off with its panel.
void PanelCompleted::Start() {
  if (btnNextLevel)
    btnNextLevel->onClick.AddPersistentListener(engine::Callback<>::Bind(this, &PanelCompleted::OnNextLevelClicked));
}

void PanelCompleted::OnEnable() {
  levelReward = Game::properties && !BalanceAside::PaysNothing() ? Game::properties->constantReward : 0;
  if (rewardRow) rewardRow->SetActive(levelReward > 0);
  // What Continue will credit.
  if (txtReward) txtReward->text = "+ " + std::to_string(levelReward);
  if (Game* game = Game::Instance.get(); game && game->onLevelCompleted) game->onLevelCompleted->TriggerEvent();
}

void PanelCompleted::PlayCoinFX() {
  engine::Tweens(scene()).DelayedCall(
      kCoinFxDelaySeconds,
      [] {
        if (::PanelGame* hud = MenuManager::PanelGame())
          if (UiParticleEffect* fx = hud->rewardCoinsParticles.get()) fx->Play();
        if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(SoundEffectsEnum::WinCoinsCollect);
      },
      /*realTime=*/true, this);
}

void PanelCompleted::SetLevel(int32_t Index) {
  if (txtTitle) txtTitle->text = "LEVEL " + std::to_string(Index + 1) + " COMPLETED";
}

void PanelCompleted::OnNextLevelClicked() {
  if (auto* analytics = Tarvo::AnalyticsManager::Instance.get()) analytics->ResetVariables(true);
  if (Game* game = Game::Instance.get()) {
    // The reward flies to the coin counter, which counts up to the new balance as it lands.
    if (levelReward > 0) {
      if (::PanelGame* hud = MenuManager::PanelGame()) hud->RefreshCoinsCounterAnimation();
      PlayCoinFX();
    }
    game->AddCoins(levelReward);
    game->NextLevel(false, false);
  }
  MenuManager::DisableAllMenus();
}
